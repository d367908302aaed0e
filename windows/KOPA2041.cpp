// Kopa2:BrwJFP: the payment forms of the register in hand.
#include <kopa2/register_payment_form_list.h>

using namespace kopa2::wd;

// Hands its columns and options to a shared builder and returns the result unchanged. The locator
// picture @s16 equals that of the first column, JFP:FORMAPAGO, so the two should change together.
kopa::WindowDef KOPA2041() {
  return registerPaymentFormList(
      {.id = "KOPA2041",
       .columns = {column("Pago", "JFP:FORMAPAGO", "@s16", 64), column("Descripcion", "FPF:DESCRIPCION", "@s30", 120),
                   column("Es un descuento ?", "JFP:TPPAGO", "@s1", 20), column("Calculado", "JFP:INDCALCULO", "@s1", 20),
                   column("Naturaleza", "FPF:NTZ", "@s2", 20),
                   column("Prefijo para Consecutivos", "JFP:PREFIJO", "@s40", 160)},
       .locatorPrompt = "Pago:",
       .locatorPicture = "@s16",
       .updateButtons = true});
}
