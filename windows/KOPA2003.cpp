// Kopa2:FrmIPF: one financial concept.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the concept form on a single tab, mixing typed entries, drop lists, a check box and two
// lookup buttons. What the record receives depends on how each drop list writes its items, so
// changing an item's text can change the stored code as well as the screen.
kopa::WindowDef KOPA2003() {
  WindowDef w{.id = "KOPA2003", .title = "Registro de Conceptos Financieras", .controls = {}};
  // The fields take this id as their parent. The three closing buttons pass an empty parent
  // instead, so they belong to the window.
  const std::string t = "?Tab:1";
  // Where an item has a "#" part, that part is stored: choosing Costo in "?IPF:TP_IMPT" stores C.
  // "?IPF:NTZ" has none, so the text DB or CR is itself the value. LOC:RESTA_SUMA has two
  // controls, one shown and one entered, and the ":2" suffix keeps their ids distinct.
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      prompt("?IPF:IMPUTACION:Prompt", "Concepto :", t),
      entry("?IPF:IMPUTACION", "IPF:IMPUTACION", "@s16", "", 0, t),
      prompt("?IPF:DESCRIPCION:Prompt", "Descripcion :", t),
      entry("?IPF:DESCRIPCION", "IPF:DESCRIPCION", "@s60", "", 0, t),
      prompt("?IPF:TP_IMPT:Prompt", "Tipo de Imputacion :", t),
      dropList("?IPF:TP_IMPT", "IPF:TP_IMPT", "Normal|#N|Costo|#C|Interes|#I", "", t),
      prompt("?IPF:NTZ:Prompt", "Naturaleza :", t),
      dropList("?IPF:NTZ", "IPF:NTZ", "DB|CR", "", t),
      prompt("?IPF:POLCONTABLE:Prompt", "Politica :", t),
      entry("?IPF:POLCONTABLE", "IPF:POLCONTABLE", "@s16", "", 0, t),
      button("?CallLookup", "...", "", t),
      prompt("?IPF:IND_APLICA:Prompt", "Aplica a :", t),
      // The item text cut to the one-character field stores its leading digit.
      dropList("?IPF:IND_APLICA", "IPF:IND_APLICA",
               "1 - Ninguno|2 - CxP|3 - CxC|4 - Banco|5 - Diferido|6 - Inventarios|7 - Base Iva|"
               "8 - Inversiones|9 - Activos Fijos",
               "", t),
      prompt("?IPF:INDCPTORET:Prompt", "Tipo de Retención :", t),
      // Each item stores its first letter; "D - De Orden" and "D - Descuento" both store "D".
      dropList("?IPF:INDCPTORET", "IPF:INDCPTORET",
               "N - Normal|R- Rete Fuente|T - Timbre|V - ReteIVA|I - ReteICA|A - Iva|O - Otro|D - De Orden|"
               "B - Rete Bomberirl|C - Rete Contrato|D - Descuento|P - Ipoconsumo|E - Cree|U-AutoCree|"
               "L-Desc Comercal|F -Desc Financiero",
               "", t),
      check("?IPF:IND_REF", "Maneja otras Referencias ?", "IPF:IND_REF", "", t),
      prompt("?IPF:CPTORETEN:Prompt", "Tabla de &Retención:", t),
      entry("?IPF:CPTORETEN", "IPF:CPTORETEN", "@s4", "", 0, t),
      button("?CallLookup:2", "...", "", t),
      prompt("?IPF:TASA:Prompt", "Tasa :", t),
      entry("?IPF:TASA", "IPF:TASA", "@N15.5", "", 0, t),
      show("?LOC:RESTA_SUMA:2", "LOC:RESTA_SUMA", "@s10", t),
      entry("?LOC:RESTA_SUMA", "LOC:RESTA_SUMA", "@s10", "", 0, t),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Cancelar"),
      button("?Help", "Ayuda"),
  };
  return w;
}
