// Kopa2:FrmCPDR: one reference dimension of a deferral concept.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Describes the form that adds a reference dimension to a deferral concept. Company, concept code
// and description are shown only, so the key of the parent cannot be altered here; CPDR:INDICE is
// the single field that takes input.
kopa::WindowDef KOPA2061() {
  WindowDef w{.id = "KOPA2061", .title = "Registro de Referencias por Concepto", .resizable = true, .controls = {}};
  const std::string t = "?Tab:1";
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      show("?CPDR:COMPANIA", "CPDR:COMPANIA", "@s2", t),
      show("?CPDR:CONCEPTO", "CPDR:CONCEPTO", "@s16", t),
      show("?CPD:DESCRIPCION", "CPD:DESCRIPCION", "@s30", t),
      button("?CallLookup", "...", "", t),
      prompt("?CPDR:INDICE:Prompt", "Relacion :", t),
      entry("?CPDR:INDICE", "CPDR:INDICE", "@s20", "", 0, t),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Cancelar"),
      button("?Help", "Ayuda"),
  };
  return w;
}
