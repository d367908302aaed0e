// Kopa2:BrwFPF_P: the payment forms of loans.
#include <kopa2/payment_form_list.h>

using namespace kopa2::wd;

// Hands paymentFormList() the columns and locator for loans. The form of payment appears twice:
// "LOC:FrmPag" has room for 11 characters of text, and "FPF:FORM_PAG" shows the one-letter code
// that KOPA2082 stores. The locator takes 15 characters, as the code entry there does, and has a
// tip.
kopa::WindowDef KOPA2083() {
  return paymentFormList({.id = "KOPA2083",
                          .title = "Registro de Formas de Pago de Prestamos",
                          .columns = {
                              column("FORMAPAGO", "FPF:FORMAPAGO", "@s16", 68),
                              column("Descripcion", "FPF:DESCRIPCION", "@s30", 120),
                              column("Forma", "LOC:FrmPag", "@s11", 48),
                              column("Formato de Impresión", "FPF:FMTO_REMIS", "@s5", 28),
                              column("Fuente", "FPF:FUENTE", "@s1", 24),
                              column("Forma de Pago", "FPF:FORM_PAG", "@s1", 24),
                          },
                          .tab = "?Tab:1",
                          .tabCaption = "Por Forma de Pago",
                          .locatorPrompt = "Forma de Pago :",
                          .locatorPicture = "@s15",
                          .locatorTip = "Forma de Pago de Préstamos"});
}
