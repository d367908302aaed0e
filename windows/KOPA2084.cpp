// Kopa2:BrwFPF_G: the payment forms of payroll.
#include <kopa2/payment_form_list.h>

using namespace kopa2::wd;

// Hands paymentFormList() the columns and locator for payroll. The bank requirement, multiple
// accounts and contract totalling flags get one-character columns; KOPA2085 edits the same three
// fields, the first as "N" or "S" and the other two as check boxes. The accounting code and the
// source are listed here but are not among that form's entries.
kopa::WindowDef KOPA2084() {
  return paymentFormList({.id = "KOPA2084",
                          .title = "Registro Formas de Pago de Nomina",
                          .columns = {
                              column("Forma de Pago", "FPF:FORMAPAGO", "@s16", 68),
                              column("Descripcion", "FPF:DESCRIPCION", "@s30", 120),
                              column("Formato", "FPF:DLL_FMTO", "@s5", 28),
                              column("Requiere Banco", "FPF:REQ_BANCO", "@s1", 24),
                              column("Multiples Cuentas ?", "FPF:MULTIPLESCTAS", "@s1", 24),
                              column("Sumarizar Multiples Contratos ?", "FPF:SUMARIZAMULTC", "@s1", 24),
                              column("Código Contable", "FPF:COD_CONTABLE", "@s30", 120),
                              column("Fuente", "FPF:FUENTE", "@s1", 24),
                          },
                          .tab = "?Tab:1",
                          .tabCaption = "Forma de Pago",
                          .locatorPrompt = "Forma de Pago :",
                          .locatorPicture = "@s16"});
}
