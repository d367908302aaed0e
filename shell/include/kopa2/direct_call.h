#pragma once
// A button that opens a procedure on the record in hand directly, not through Run(number,
// request): the window's values are updated into their fields (a list's highlighted row into its
// table's buffer, where the called procedure reads it), the procedure runs with the request the
// frame left (0: a called list runs as a plain maintenance list, never as a picker and never
// downgraded by this window's rights), and the window is reset when it returns.
#include <string_view>

namespace kopa2 {

class ProcedureWindow;

void CallDirectly(ProcedureWindow& window, std::string_view exported);

}  // namespace kopa2
