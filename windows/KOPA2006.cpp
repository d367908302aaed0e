// Kopa2:SLCA_IPF: picks a financial concept of the company through the alias buffer.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds a picker with one list, a code entry and a select button, and no buttons for changing
// records. All its fields come from A_IPF, so it names nothing in the IPF buffer that a calling
// form may be using.
kopa::WindowDef KOPA2006() {
  WindowDef w{.id = "KOPA2006", .title = "Alias de Conceptos Financieros", .controls = {}};
  w.controls = {
      list("?Browse:1", {column("Imputacion", "A_IPF:IMPUTACION", "@s16", 64),
                         column("Descripcion", "A_IPF:DESCRIPCION", "@s60", 160), carried("A_IPF:COMPANIA"),
                         carried("A_IPF:ORIGEN")}),
      button("?Close", "Salir"),
      button("?Help", "A&yuda"),
      sheet("?CurrentTab"),
      tab("?Tab:1", "Por Imputacion", "?CurrentTab"),
      prompt("?A_IPF:IMPUTACION:Prompt", "Imputacion :", "?Tab:1"),
      entry("?A_IPF:IMPUTACION", "A_IPF:IMPUTACION", "@s16", "", 0, "?Tab:1"),
      button("?Select", "&Seleccionar", "", "?Tab:1"),
  };
  return w;
}
