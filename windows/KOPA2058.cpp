// Kopa2:BrwTRD: the company's deferral transactions and, below, the template lines of the
// highlighted one.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Describes the deferral transactions with three search tabs, and below them the template lines of
// a transaction. A transaction row carries its company, and a line row carries both company and
// transaction code, the pair that ties it to its parent. Both lists are prepared as local
// variables, sized, and then copied into the window, where the unsuffixed buttons serve the lines.
kopa::WindowDef KOPA2058() {
  WindowDef w{.id = "KOPA2058", .title = "Transacciones de Diferidos", .resizable = true, .controls = {}};
  ControlDef transactions = list("?Browse:1", {
      column("Transacción", "TRD:TRANSACCION", "@s16", 68),
      column("Descripción", "TRD:DESCRIPCION", "@s30", 140),
      column("Politica Contable", "TRD:POLCONTABLE", "@s16", 68),
      carried("TRD:COMPANIA"),
  });
  // The three visible columns take 68 + 140 + 68 = 276 of this width; a wider column has 24 left
  // to grow into.
  transactions.w = 300;
  transactions.h = 110;
  ControlDef lines = list("?List", {
      column("Concepto", "TRDI:CPTODFR", "@s16", 68),
      column("Prioridad", "TRDI:PRIORIDAD", "@n-7", 36),
      column("Item", "TRDI:ITEM", "@n-7", 32, true),
      column("Aplicar a", "TRDI:APLICARA", "@s20", 80),
      column("Naturaleza", "TRDI:NTZ", "@s2", 24),
      column("Defaults de Indices", "TRDI:INDICEDEFAULT", "@s1", 24),
      carried("TRDI:COMPANIA"),
      carried("TRDI:TRANSACCION"),
  });
  // The six visible columns add up to 264; the two carried keys need no room.
  lines.w = 300;
  lines.h = 80;
  // Both lists are copied here, so their sizes must be set before this statement.
  w.controls = {
      transactions,
      button("?Select:2", "&Seleccionar"),
      button("?Insert:3", "&Insertar"),
      button("?Change:3", "&Cambiar"),
      button("?Delete:3", "&Borrar"),
      lines,
      sheet("?CurrentTab"),
      tab("?Tab:1", "Por Transacción", "?CurrentTab"),
      prompt("?TRD:TRANSACCION:Prompt", "Transacción :", "?Tab:1"),
      entry("?TRD:TRANSACCION", "TRD:TRANSACCION", "@s16", "", 0, "?Tab:1"),
      tab("?Tab:2", "Por Descripción", "?CurrentTab"),
      prompt("?TRD:DESCRIPCION:Prompt", "Descripción :", "?Tab:2"),
      entry("?TRD:DESCRIPCION", "TRD:DESCRIPCION", "@s30", "", 0, "?Tab:2"),
      tab("?Tab:3", "Por Politica Contable", "?CurrentTab"),
      prompt("?TRD:POLCONTABLE:Prompt", "Politica Contable :", "?Tab:3"),
      entry("?TRD:POLCONTABLE", "TRD:POLCONTABLE", "@s16", "", 0, "?Tab:3"),
      button("?Close", "Salir"),
      button("?Help", "Ayuda"),
      sheet("?Sheet2"),
      tab("?Tab:4", "Plantillas de Transacciones", "?Sheet2"),
      button("?Insert", "&Insertar", "", "?Tab:4"),
      button("?Change", "&Cambiar", "", "?Tab:4"),
      button("?Delete", "&Borrar", "", "?Tab:4"),
  };
  placeWith(w, "?Browse:1", {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3"});
  // The lines list was built without a parent, unlike its buttons, which name "?Tab:4" themselves.
  // Without this call nothing here would link the list to that tab.
  placeWith(w, "?Tab:4", {"?List"});  // the template lines are drawn on their tab
  return w;
}
