// Kopa2:BrwPDR: the distribution processes and, on the tab "Distribución", the lines of the
// highlighted one.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds a two-level browse: the list of processes belongs to no tab, while the sheet offers a
// locator by code, a locator by description and, on the third tab, the list of lines. Each list
// has its own insert, change and delete buttons, told apart by name: "?Insert:3" goes with the
// processes and "?Insert" with the lines.
kopa::WindowDef KOPA2071() {
  WindowDef w{.id = "KOPA2071", .title = "Procesos para Distribución"};
  ControlDef processes = list("?Browse:1", {
      column("Proceso", "PDR:PROCESO", "@s20", 80),
      column("Descripción", "PDR:DESCRIPCION", "@s50", 200),
      column("Indice", "PDR:INDICE", "@s20", 80),
  });
  // The three column widths add up to this: 80 + 200 + 80 = 360.
  processes.w = 360;
  processes.h = 100;
  // carried() is given only a field, so the one-character picture is set here, before the list
  // copies the column. The readable form of the code is the separate "LOC:TP_FACTOR" column.
  ColumnDef factorCode = carried("PDRI:TP_FACTOR");  // a hidden column of the format
  factorCode.picture = "@s1";
  // Names the tab that owns the lines and their buttons; the same string must reach tab() below.
  const std::string d = "?Tab:3";
  ControlDef lines = list("?List", {
      column("Dato", "PDRI:DATO", "@s20", 80),
      column("Descripción", "LOC:DSC", "@s50", 160),
      factorCode,
      column("Tipo de Factor", "LOC:TP_FACTOR", "@s20", 60),
      column("Valor", "PDRI:VALOR", "@n18.6", 72, true),
      column("Cuenta", "PDRI:CUENTA", "@s30", 100),
      column("Tercero", "PDRI:IDTERCERO", "@s20", 80),
      carried("PDRI:PROCESO"),
      carried("PDRI:ITEM"),
  }, d);
  lines.w = 360;
  lines.h = 80;
  w.controls = {
      processes,
      button("?Select:2", "&Seleccionar"),
      button("?Insert:3", "&Insertar"),
      button("?Change:3", "&Cambiar"),
      button("?Delete:3", "Borrar"),
      sheet("?CurrentTab"),
      tab("?Tab:1", "Por Proceso", "?CurrentTab"),
      prompt("?PDR:PROCESO:Prompt", "Proceso :", "?Tab:1"),
      entry("?PDR:PROCESO", "PDR:PROCESO", "@s20", "Codigo del Proceso", 0, "?Tab:1"),
      tab("?Tab:2", "Por Descripción", "?CurrentTab"),
      prompt("?PDR:DESCRIPCION:Prompt", "Descripción :", "?Tab:2"),
      entry("?PDR:DESCRIPCION", "PDR:DESCRIPCION", "@s50", "Descripción del Proceso de Distribución", 0, "?Tab:2"),
      tab(d, "Distribución", "?CurrentTab"),
      lines,
      button("?Insert", "&Insertar", "", d),
      button("?Change", "&Cambiar", "", d),
      button("?Delete", "Borrar", "", d),
      button("?Close", "Salir"),
      button("?Help", "Ayuda"),
  };
  // Ties the four process buttons to the upper list; those of the lines already name their tab.
  placeWith(w, "?Browse:1", {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3"});
  return w;
}
