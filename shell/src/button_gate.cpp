/*
 * Enables the named buttons on each call, then disables them again unless they are offered.
 */
#include <kopa2/button_gate.h>
#include <kopa2/procedure_window.h>

namespace kopa2 {

void GateButtons(ProcedureWindow& w, std::initializer_list<std::string_view> buttons, bool offered) {
  for (std::string_view name : buttons) w.win().enable(w.ctl(name));
  if (offered) return;
  for (std::string_view name : buttons) w.win().disable(w.ctl(name));
}

}  // namespace kopa2
