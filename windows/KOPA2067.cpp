// Kopa2:SLCJFP: picks a payment form of the register in hand.
#include <kopa2/register_payment_form_list.h>

using namespace kopa2::wd;

kopa::WindowDef KOPA2067() {
  return registerPaymentFormList(
      {.id = "KOPA2067",
       .columns = {column("Pago", "JFP:FORMAPAGO", "@s10", 40), column("Descripcion", "FPF:DESCRIPCION", "@s30", 120),
                   column("Naturaleza", "FPF:NTZ", "@s2", 20)},
       .locatorPrompt = "Pago :",
       .locatorPicture = "@s10"});
}
