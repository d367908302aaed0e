// Start-up and shut-down of the utility module. It reports nothing of its own, so it keeps
// neither the host's error manager nor its settings store.
#include <kopa/zulq.h>

namespace kopa::zulq {

void INIT(ErrorClass* /*errors*/, INIClass* /*settings*/) {}
void KILL() {}

}  // namespace kopa::zulq
