// Kopa2:FrmTRFP: one distribution process of a template line.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds a form with a single editable field, the process code, which has a "..." button beside
// it. The descriptions of the transaction and the imputation above it are only shown, as context
// for the choice.
kopa::WindowDef KOPA2073() {
  WindowDef w{.id = "KOPA2073", .title = "Registro Procesos por Plantilla"};
  // Shared owner of the tab's controls; the three closing buttons omit it.
  const std::string t = "?Tab:1";
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      prompt("?TRF:DESCRIPCION:Prompt", "Transacción :", t),
      show("?TRF:DESCRIPCION", "TRF:DESCRIPCION", "@s30", t),
      prompt("?IPF:DESCRIPCION:Prompt", "Imputación :", t),
      show("?IPF:DESCRIPCION", "IPF:DESCRIPCION", "@s30", t),
      prompt("?TRFP:PROCESO:Prompt", "Proceso :", t),
      entry("?TRFP:PROCESO", "TRFP:PROCESO", "@s20", "Proceso de Distribución", 0, t),
      button("?CallLookup", "...", "", t),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Cancelar"),
      button("?Help", "Ayuda"),
  };
  return w;
}
