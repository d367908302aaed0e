// Kopa2:BrwFPF_D: the payment forms of final settlements.
#include <kopa2/payment_form_list.h>

using namespace kopa2::wd;

// Describes the browse to the shared paymentFormList() and returns what it builds; only the texts,
// columns and locator are chosen here. The payment type column is one character wide because
// KOPA2080 stores it as "N" or "A", and the locator takes 20 characters, like the code entry
// there.
kopa::WindowDef KOPA2081() {
  return paymentFormList({.id = "KOPA2081",
                          .title = "Formas de Pago de Liquidaciones Definitivas",
                          .columns = {
                              column("Forma de Pago", "FPF:FORMAPAGO", "@s16", 68),
                              column("Descripcion", "FPF:DESCRIPCION", "@s30", 120),
                              column("Tipo de Pago", "FPF:TIPO_PAGO", "@s1", 24),
                              column("Formato", "FPF:FMT_CHQ", "@s5", 28),
                              column("Politica de Acumulacion", "FPF:POL_ACUM", "@s5", 28),
                              column("Fuente", "FPF:FUENTE", "@s1", 24),
                          },
                          .tab = "?Tab:2",
                          .tabCaption = "por &forma de pago",
                          .locatorPrompt = "Forma de Pago :",
                          .locatorPicture = "@s20"});
}
