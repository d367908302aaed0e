#pragma once
// The user's actions on the calling thread, counted. What one press, keystroke or choice sets off
// (the events it posts, the windows it opens) is one action, until the thread waits for the
// next; a sign-on attempt is one too. The data layer asks a server that gave up no more in the
// same action, so that one action waits for it once and says so once.
#include <cstdint>

namespace kopa {

uint64_t currentAction();  // 0 before the thread's first action
void beginAction();

}  // namespace kopa
