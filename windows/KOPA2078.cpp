// Kopa2:SlcCPTVcnv: the concepts of one agreement with the variables of the highlighted one, to
// pick a concept.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds a picker with two lists and two sheets. The concepts stand outside both sheets; one sheet
// shows the variables, the other the agreement, a locator on the agreement's own concept code and
// the select button. Take care with the tab names: "?TAB2" holds the variables and "?TAB:2" the
// locator, and only the colon separates them.
kopa::WindowDef KOPA2078() {
  WindowDef w{.id = "KOPA2078", .title = "Conceptos por Convenios", .controls = {}};
  // Two columns are headed "Descripcion": the first describes the concept itself (CPTV), the
  // second comes from CPT and follows the agreement's code. The locator below works on that code,
  // "CPTV:CPTCNV".
  ControlDef concepts = list("?BROWSE:1", {
      column("Concepto", "CPTV:CONCEPTO", "@s4", 24, false, "De los Conceptos"),
      column("Descripcion", "CPTV:DESCRIPCION", "@s60", 120, false, "De los Conceptos"),
      column("del Convenio", "CPTV:CPTCNV", "@s4", 24, false, "De los Conceptos"),
      column("Descripcion", "CPT:DESCRIPCION", "@s60", 120, false, "De los Conceptos"),
      column("Prioridad Liquidacion", "CPTV:PRIORIDAD", "@n01", 20, true),
      column("Facturacion", "CPTV:POL_FCT", "@s5", 28, false, "Politicas de"),
      column("Contable", "CPTV:POLCONTABLE", "@s16", 64, false, "Politicas de"),
      column("Convenio", "CPTV:CONVENIO", "@s12", 52),
  });
  concepts.w = 340;
  concepts.h = 110;
  // "Dato" also appears twice, once for the local "LOC:DATO" and once for the stored "CVRV:DATO".
  ControlDef variables = list("?LIST", {
      column("Relacion", "CVRV:RELACION", "@s2", 20),
      column("Argumento", "CVRV:ARGUMENTO", "@s20", 80),
      column("Nombre", "CVRV:VARIABLE_", "@s20", 80, false, "Variable"),
      column("Descripción", "CVRV:DESCRIPCION", "@s40", 120, false, "Variable"),
      column("Dato", "LOC:DATO", "@s20", 80),
      column("Tipo de Variable", "CVRV:TP_VARIABLE", "@s12", 52),
      column("Dato", "CVRV:DATO", "@s20", 80),
      column("Concepto", "CVRV:CONCEPTO", "@s4", 24),
      column("Convenio", "CVRV:CONVENIO", "@s12", 52),
  }, "?TAB2");
  // Both lists are given the same width, 340, so they line up.
  variables.w = 340;
  variables.h = 80;
  w.controls = {
      concepts,
      button("?CLOSE", "Salir"),
      button("?HELP", "Ayuda"),
      sheet("?SHEET2"),
      tab("?TAB2", "Variables", "?SHEET2"),
      variables,
      sheet("?CURRENTTAB"),
      tab("?TAB:2", "Por &Concepto", "?CURRENTTAB"),
      show("?CNV:CONVENIO", "CNV:CONVENIO", "@s12", "?TAB:2"),
      show("?CNV:DESCRIPCION", "CNV:DESCRIPCION", "@s30", "?TAB:2"),
      entry("?CPTV:CPTCNV", "CPTV:CPTCNV", "@s4", "CONCEPTO DE CONVENIO", 0, "?TAB:2"),
      button("?SELECT", "&Seleccionar", "", "?TAB:2"),
      text("?STRING1", "Concepto :", "?TAB:2"),
  };
  placeWith(w, "?CPTV:CPTCNV", {"?STRING1"});
  return w;
}
