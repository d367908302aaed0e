// Kopa2:BrwTRFP: the distribution processes of one template line.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds a browse headed by the imputation code and its description, which sit outside the tab.
// Below come the processes with their maintenance buttons, and the tab holds a locator on the
// process code.
kopa::WindowDef KOPA2074() {
  WindowDef w{.id = "KOPA2074", .title = "Procesos por Plantilla"};
  // Only the process and its description have headings. The other four fields travel with the row
  // unseen, so the line a process belongs to can be told from the row itself.
  ControlDef processes = list("?Browse:1", {
      column("Proceso", "TRFP:PROCESO", "@s20", 80),
      column("Descripción", "PDR:DESCRIPCION", "@s50", 200),
      carried("TRFP:COMPANIA"),
      carried("TRFP:TRANSACCION"),
      carried("TRFP:IMPUTACION"),
      carried("TRFP:ITEM"),
  });
  // Leaves 20 units over the headed columns, 80 + 200 = 280.
  processes.w = 300;
  processes.h = 100;
  w.controls = {
      prompt("?TRFP:IMPUTACION:Prompt", "Imputación :"),
      show("?TRFP:IMPUTACION", "TRFP:IMPUTACION", "@s12"),
      show("?IPF:DESCRIPCION", "IPF:DESCRIPCION", "@s40"),
      processes,
      button("?Select:2", "&Seleccionar"),
      button("?Insert:3", "&Insertar"),
      button("?Change:3", "Cambiar"),
      button("?Delete:3", "Borrar"),
      sheet("?CurrentTab"),
      tab("?Tab:1", "Por Proceso", "?CurrentTab"),
      prompt("?TRFP:PROCESO:Prompt", "Proceso :", "?Tab:1"),
      entry("?TRFP:PROCESO", "TRFP:PROCESO", "@s20", "Proceso de Distribución", 0, "?Tab:1"),
      button("?Close", "Salir"),
      button("?Help", "Ayuda"),
  };
  return w;
}
