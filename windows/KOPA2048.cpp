// Kopa2:FrmCPJR: one reference dimension of a cash concept.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Describes the form that ties one reference dimension to a cash concept. The concept's code and
// description are shown and cannot be typed, so the form leaves the parent concept as it is; the
// one field to fill in is CPJR:INDICE, with a lookup button beside it.
kopa::WindowDef KOPA2048() {
  WindowDef w{.id = "KOPA2048", .title = "Registro Referencias Conceptos de Caja", .resizable = true, .controls = {}};
  const std::string t = "?TAB:1";
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      prompt("?CPJR:CPTCDJ:Prompt", "Concepto :", t),
      show("?CPJR:CPTCDJ", "CPJR:CPTCDJ", "@s10", t),
      show("?CPJ:DESCRIPCION", "CPJ:DESCRIPCION", "@s50", t),
      prompt("?CPJR:INDICE:Prompt", "Relacion :", t),
      entry("?CPJR:INDICE", "CPJR:INDICE", "@s20", "", 0, t),
      button("?CallLookup", "...", "", t),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Cancelar"),
      button("?Help", "Ayuda"),
  };
  return w;
}
