// Kopa2:FrmCPD: one deferral concept.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Describes the edit form of a deferral concept. Code, description and accounting policy are
// required, while the debit or credit choice and the reference check box carry no such flag.
kopa::WindowDef KOPA2059() {
  WindowDef w{.id = "KOPA2059", .title = "Registro de Conceptos de Diferidos", .resizable = true, .controls = {}};
  const std::string t = "?Tab:1";
  // The choices "DB|CR" have no # codes, so the texts themselves are the values. Both are two
  // characters long, which fits the "@s2" column of the browse KOPA2060.
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      prompt("?CPD:CONCEPTO:Prompt", "Concepto :", t),
      entry("?CPD:CONCEPTO", "CPD:CONCEPTO", "@s16", "", kopa::AttrRequired, t),
      prompt("?CPD:DESCRIPCION:Prompt", "Descripción :", t),
      entry("?CPD:DESCRIPCION", "CPD:DESCRIPCION", "@s30", "", kopa::AttrRequired, t),
      prompt("?CPD:POLCONTABLE:Prompt", "Politica Contable :", t),
      entry("?CPD:POLCONTABLE", "CPD:POLCONTABLE", "@s16", "", kopa::AttrRequired, t),
      button("?CallLookup", "...", "", t),
      prompt("?CPD:NTZ:Prompt", "Naturaleza :", t),
      dropList("?CPD:NTZ", "CPD:NTZ", "DB|CR", "", t),
      check("?CPD:IND_REF", "Maneja otras Referencias ?", "CPD:IND_REF", "", t),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Cancelar"),
      button("?Help", "Ayuda"),
  };
  return w;
}
