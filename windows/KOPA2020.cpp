// Kopa2:FrmBCT: one bank account of the branch the banks browse has highlighted.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Lays out the account form on a single tab: the account number and its holder, then the opening
// date, type and charge, and last the ledger account and the numbering fields. No control here
// shows which bank or branch the account belongs to, so that key has to be set by the code that
// runs the form. Nothing is marked required either, so any check for an empty field has to happen
// outside this definition.
kopa::WindowDef KOPA2020() {
  WindowDef w{.id = "KOPA2020", .title = "Registro de Cuentas Bancarias"};
  // Three buttons share the label "...", so only their ids tell them apart: ?CallLookup follows
  // the third party, ?Button5 the ledger account and ?CallLookup:2 the voucher. Renaming one cuts
  // it off from code that refers to it by id. The series and number entries stay plain entries
  // whatever ?BCT:INDSERIE holds.
  w.controls = {
      sheet("?CurrentTab"),
      tab("?Tab1", "General", "?CurrentTab"),
      prompt("?BCT:CTA_BCO:Prompt", "Número Cuenta :", "?Tab1"),
      entry("?BCT:CTA_BCO", "BCT:CTA_BCO", "@s15", "Número Cuenta :", 0, "?Tab1"),
      prompt("?BCT:TERCERO:Prompt", "Tercero :", "?Tab1"),
      entry("?BCT:TERCERO", "BCT:TERCERO", "@s12", "Código del Tercero", 0, "?Tab1"),
      button("?CallLookup", "...", "", "?Tab1"),
      prompt("?BCT:PROPIETARIO:Prompt", "Propietario :", "?Tab1"),
      entry("?BCT:PROPIETARIO", "BCT:PROPIETARIO", "@s30", "Propietario de la Cuenta", 0, "?Tab1"),
      prompt("?BCT:F_APERTURA:Prompt", "Fecha de  Apertura :", "?Tab1"),
      entry("?BCT:F_APERTURA", "BCT:F_APERTURA", "@d6.", "Fecha de  Apertura", 0, "?Tab1"),
      button("?Button6", "C", "", "?Tab1"),
      prompt("?BCT:TIPO_CUENTA:Prompt", "Tipo de la Cuenta :", "?Tab1"),
      entry("?BCT:TIPO_CUENTA", "BCT:TIPO_CUENTA", "@s2", "Tipo de la Cuenta :", 0, "?Tab1"),
      prompt("?BCT:TARIFA:Prompt", "Tarifa :", "?Tab1"),
      entry("?BCT:TARIFA", "BCT:TARIFA", "@n10.2", "COMISION DEL BANCO", 0, "?Tab1"),
      prompt("?BCT:COD_CONTABLE:Prompt", "Cuenta contable :", "?Tab1"),
      entry("?BCT:COD_CONTABLE", "BCT:COD_CONTABLE", "@s16", "Código de la Cuenta Contable", 0, "?Tab1"),
      button("?Button5", "...", "", "?Tab1"),
      check("?BCT:INDSERIE", "Maneja Serie ?", "BCT:INDSERIE", "", "?Tab1"),
      prompt("?BCT:SERIE:Prompt", "Serie :", "?Tab1"),
      entry("?BCT:SERIE", "BCT:SERIE", "@s12", "Serie", 0, "?Tab1"),
      prompt("?BCT:CONSECUTIVO:Prompt", "Consecutivo :", "?Tab1"),
      entry("?BCT:CONSECUTIVO", "BCT:CONSECUTIVO", "@n012", "Consecutivo", 0, "?Tab1"),
      prompt("?BCT:COMPROBANTE:PROMPT", "Comprobante :", "?Tab1"),
      entry("?BCT:COMPROBANTE", "BCT:COMPROBANTE", "@s20", "", 0, "?Tab1"),
      button("?CallLookup:2", "...", "", "?Tab1"),
      button("?OK", "&Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "&Cancelar"),
      button("?Help", "A&yuda"),
  };
  return w;
}
