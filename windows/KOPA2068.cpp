// Kopa2:SlcJFP_FAC: picks a payment form of the register in hand that suits the invoice in hand.
#include <kopa2/register_payment_form_list.h>

using namespace kopa2::wd;

kopa::WindowDef KOPA2068() {
  return registerPaymentFormList(
      {.id = "KOPA2068",
       .columns = {column("Pago", "JFP:FORMAPAGO", "@s16", 64), column("Descripcion", "FPF:DESCRIPCION", "@s30", 120),
                   column("Es un descuento ?", "JFP:TPPAGO", "@s1", 20), column("Calculado", "JFP:INDCALCULO", "@s1", 20),
                   column("Naturaleza", "FPF:NTZ", "@s2", 20),
                   column("Maneja Tipo de Factura", "JFP:INDTIPO_FAC", "@s1", 20),
                   column("Tipo de Factura", "JFP:TIPO_FAC", "@s20", 80),
                   column("Prefijo para Consecutivos", "JFP:PREFIJO", "@s40", 160)},
       .locatorPrompt = "Pago:",
       .locatorPicture = "@s16"});
}
