// Kopa2:FrmCPBC: one reconciliation equivalence of a bank.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the form that pairs a bank's own concept code with an equivalent one. The bank's code and
// description are only shown, taken from the BCO buffer, so the right bank must already be there.
// The lookup button follows the concept code; the equivalent and its description are typed.
kopa::WindowDef KOPA2016() {
  WindowDef w{.id = "KOPA2016", .title = "Registro Equivalencias de Conciliacion", .controls = {}};
  const std::string t = "?Tab:1";
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      show("?BCO:BANCO", "BCO:BANCO", "@s2", t),
      show("?BCO:DESCRIPCION", "BCO:DESCRIPCION", "@s30", t),
      prompt("?CPBC:CPTBCO:Prompt", "Concepto :", t),
      entry("?CPBC:CPTBCO", "CPBC:CPTBCO", "@s16", "Código del Concepto", 0, t),
      button("?CallLookup", "...", "", t),
      prompt("?CPBC:CPTBCOEQ:Prompt", "Equivalente :", t),
      entry("?CPBC:CPTBCOEQ", "CPBC:CPTBCOEQ", "@s16", "Equivalente", 0, t),
      prompt("?CPBC:DESCRIPCION:Prompt", "Descripcion :", t),
      entry("?CPBC:DESCRIPCION", "CPBC:DESCRIPCION", "@s50", "Descripción del Concepto", 0, t),
      button("?OK", "&Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "&Cancelar"),
      button("?Help", "A&yuda"),
  };
  return w;
}
