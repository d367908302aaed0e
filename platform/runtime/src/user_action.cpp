/*
 * Keeps a per-thread counter that beginAction advances and currentAction reads.
 */
#include <kopa/rt/user_action.h>

namespace kopa {

namespace {
thread_local uint64_t action = 0;
}

uint64_t currentAction() { return action; }
void beginAction() { ++action; }

}  // namespace kopa
