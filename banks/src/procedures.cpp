// The window procedures of banks and payment forms, by exported name.
#include <kopa/procedures.h>
#include <kopa2/banks.h>

namespace kopa2 {

void registerBankProcedures() {
  const std::string group = "Bancos y formas de pago";
  (void)group;
}

}  // namespace kopa2
