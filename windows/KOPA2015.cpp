// Kopa2:FrmCPBR: one reference dimension of a bank concept.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds a small form in which only "?CPBR:INDICE" can be filled in, by typing or with the button
// beside it. The concept's code comes from CPBR and its description from CPB, so both records must
// be in place for the heading to be right.
kopa::WindowDef KOPA2015() {
  WindowDef w{.id = "KOPA2015", .title = "Registro de Referencias Por Concepto Bancario", .controls = {}};
  const std::string t = "?Tab:1";
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      show("?CPBR:CPTBCO", "CPBR:CPTBCO", "@s16", t),
      show("?CPB:DESCRIPCION", "CPB:DESCRIPCION", "@s50", t),
      prompt("?CPBR:INDICE:Prompt", "Relacion :", t),
      entry("?CPBR:INDICE", "CPBR:INDICE", "@s20", "Indice de Referencia", 0, t),
      button("?CallLookup", "...", "", t),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Salir"),
      button("?Help", "Ayuda"),
  };
  return w;
}
