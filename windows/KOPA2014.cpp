// Kopa2:BrwFPF: the financial payment forms.
#include <kopa2/payment_form_list.h>

using namespace kopa2::wd;

// Describes the payment form browser as one set of named settings and leaves the building of the
// window to paymentFormList. Only the columns, the search tab, a few captions and the fixed size
// are decided here. Some headings, such as Sucursal, occur twice and are told apart by the group
// name given as the last argument.
kopa::WindowDef KOPA2014() {
  // Designated initializers must follow the order in which the struct declares its members, so
  // these settings cannot be rearranged freely. Column arguments are positional, which is why
  // false is written out before a group name; the numeric columns pass true there. FPF:TIPORELBCO
  // is shown in one character, so Definida, Fija and No appear as D, F and N.
  return paymentFormList({.id = "KOPA2014",
                          .title = "Formas de Pago Financieras",
                          .columns = {
                              column("Pago", "FPF:FORMAPAGO", "@s16", 68),
                              column("Descripcion", "FPF:DESCRIPCION", "@s30", 120),
                              column("Fuente", "FPF:FUENTE", "@s1", 24),
                              column("Politica", "FPF:POLCONTABLE", "@s16", 68),
                              column("Naturaleza", "FPF:NTZ", "@s2", 24),
                              column("Tipo", "FPF:TIPORELBCO", "@s1", 24),
                              column("Con Egreso Bancario ?", "FPF:EGRESOBCO", "@s1", 24),
                              column("Comprobante", "FPF:FMTCBTE", "@s5", 28, false, "Formatos"),
                              column("Cheque", "FPF:FMTCHQ", "@s5", 28, false, "Formatos"),
                              column("Banco Consiganación", "FPF:BANCO_C", "@s2", 24, false, "Consignar/Desembolso"),
                              column("Sucursal", "FPF:SUCURSAL_C", "@s2", 24, false, "Consignar/Desembolso"),
                              column("Cuenta", "FPF:CTA_BCO_C", "@s15", 64, false, "Consignar/Desembolso"),
                              column("Entidad ?", "FPF:IND_BCO", "@s1", 24, false, "Indicadores"),
                              column("Sucursal", "FPF:IND_SUCURSAL", "@s1", 24, false, "Indicadores"),
                              column("Cuenta de la Entidad ?", "FPF:IND_CTA", "@s1", 24, false, "Indicadores"),
                              column("S/N", "FPF:IND_CREDITO", "@s1", 24, false, "Manejar Credito"),
                              column("Plazo", "FPF:PLAZO", "@n5", 28, true, "Manejar Credito"),
                              column("Dias de Amortizacion", "FPF:AMORTIZACION", "@n5", 28, true, "Manejar Credito"),
                          },
                          .tab = "?Tab1",
                          .tabCaption = "Por Pago",
                          .locatorPrompt = "Pago :",
                          .locatorPicture = "@s16",
                          .change = "Ca&mbiar",
                          .close = "&Salir",
                          .help = "A&yuda",
                          .resizable = false});
}
