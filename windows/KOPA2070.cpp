// Kopa2:FrmPDR: one distribution process.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the form that edits a process code, its description, the index to distribute and the
// ledger account, all on one tab. The index and the account are each followed by a "..." button,
// and the description of the index is shown rather than entered.
kopa::WindowDef KOPA2070() {
  WindowDef w{.id = "KOPA2070", .title = "Registro de Procesos para Distribución"};
  // Controls given this name belong to the tab; the closing buttons leave it out and so stay
  // outside the sheet's page.
  const std::string t = "?Tab:1";
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      prompt("?PDR:PROCESO:Prompt", "Proceso :", t),
      entry("?PDR:PROCESO", "PDR:PROCESO", "@s20", "Codigo del Proceso", 0, t),
      prompt("?PDR:DESCRIPCION:Prompt", "Descripción :", t),
      entry("?PDR:DESCRIPCION", "PDR:DESCRIPCION", "@s50", "Descripción del Proceso de Distribución", 0, t),
      prompt("?PDR:INDICE:Prompt", "Indice :", t),
      entry("?PDR:INDICE", "PDR:INDICE", "@s20", "Indice a Distribuir", 0, t),
      button("?CallLookup", "...", "", t),
      show("?DTR:DESCRIPCION", "DTR:DESCRIPCION", "@s25", t),
      prompt("?PDR:CUENTA:Prompt", "Cuenta :", t),
      entry("?PDR:CUENTA", "PDR:CUENTA", "@s30", "Código de la Cuenta Contable", 0, t),
      button("?CallLookup:2", "...", "", t),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Cancelar"),
      button("?Help", "Ayuda"),
  };
  return w;
}
