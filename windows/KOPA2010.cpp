// Kopa2:FrmCPB: one bank concept.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the bank concept form on one tab: coded choices first, then the amount, the links to
// other records and the check boxes. Each linked code can be typed or picked with the "..." button
// placed right after it.
kopa::WindowDef KOPA2010() {
  WindowDef w{.id = "KOPA2010", .title = "Registro de Conceptos de Banco", .controls = {}};
  const std::string t = "?Tab:1";
  // The part after "#" is what gets stored, and it has meaning only together with its field: C is
  // Cheque in CPB:INDTIPO but Calculado in CPB:TPVALOR. The three lookup buttons share one
  // caption, so only the id tells them apart: "?CallLookup" follows the policy, ":2" the payment
  // form and ":3" the financial concept.
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      prompt("?CPB:CPTBCO:Prompt", "Concepto :", t),
      entry("?CPB:CPTBCO", "CPB:CPTBCO", "@s16", "Concepto Bancario", 0, t),
      prompt("?CPB:DESCRIPCION:Prompt", "Descripcion :", t),
      entry("?CPB:DESCRIPCION", "CPB:DESCRIPCION", "@s50", "", 0, t),
      prompt("?CPB:NTZ:Prompt", "Naturaleza :", t),
      dropList("?CPB:NTZ", "CPB:NTZ", "DB|#DB|CR|#CR", "Naturaleza Contable", t),
      prompt("?CPB:INDTIPO:Prompt", "Tipo :", t),
      dropList("?CPB:INDTIPO", "CPB:INDTIPO", "Cheque|#C|Transferencia|#T|PostFechado|#P|Otro|#O", "", t),
      prompt("?CPB:TPVALOR:Prompt", "Tipo de Valor :", t),
      dropList("?CPB:TPVALOR", "CPB:TPVALOR", "Fijo|#F|Definido|#D|Calculado|#C", "", t),
      prompt("?CPB:VALOR:Prompt", "Valor :", t),
      entry("?CPB:VALOR", "CPB:VALOR", "@n10.2", "", 0, t),
      prompt("?CPB:POLCONTABLE:Prompt", "Politica :", t),
      entry("?CPB:POLCONTABLE", "CPB:POLCONTABLE", "@s16", "Transaccion Contable", 0, t),
      button("?CallLookup", "...", "", t),
      prompt("?CPB:FORMAPAGO:Prompt", "Forma de Pago :", t),
      entry("?CPB:FORMAPAGO", "CPB:FORMAPAGO", "@s16", "", 0, t),
      button("?CallLookup:2", "...", "", t),
      check("?CPB:IND_DETALLE", "Requiere Detalle", "CPB:IND_DETALLE", "", t),
      check("?CPB:IND_REF", "Maneja otras Referencias ?", "CPB:IND_REF", "", t),
      check("?CPB:IND_ANTICIPO", "Maneja Anticipo ?", "CPB:IND_ANTICIPO", "Si es un Anticipo", t),
      check("?CPB:IND_BENEF", "Requiere Beneficiario ", "CPB:IND_BENEF", "Con Beneficiario", t),
      prompt("?CPB:IMPUTACION:Prompt", "Imputación :", t),
      entry("?CPB:IMPUTACION", "CPB:IMPUTACION", "@s16", "Código de Concepto Financiero para Anticipo", 0, t),
      button("?CallLookup:3", "...", "", t),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Cancelar"),
      button("?Help", "Ayuda"),
  };
  return w;
}
