/*
 * Calls a procedure by its exported name, between an Update and a Reset.
 */
#include <kopa2/direct_call.h>
#include <kopa2/procedure_window.h>

#include <kopa/procedures.h>

namespace kopa2 {

void CallDirectly(ProcedureWindow& window, std::string_view exported) {
  window.Update();
  kopa::callProcedure(exported);
  window.Reset(false);
}

}  // namespace kopa2
