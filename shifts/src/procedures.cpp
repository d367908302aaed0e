// The window procedures of shifts and cashiers, by exported name.
#include <kopa/procedures.h>
#include <kopa2/shifts.h>

namespace kopa2 {

void registerShiftProcedures() {
  const std::string group = "Turnos y cajeros";
  (void)group;
}

}  // namespace kopa2
