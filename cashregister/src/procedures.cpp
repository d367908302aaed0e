// The window procedures of cash registers and their configuration, by exported name.
#include <kopa/procedures.h>
#include <kopa2/cashregister.h>

namespace kopa2 {

void registerCashRegisterProcedures() {
  const std::string group = "Cajas";
  (void)group;
}

}  // namespace kopa2
