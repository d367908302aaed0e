// Kopa2:BrwTRF: the company's financial transactions and, below, the template lines of the
// highlighted one.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds a two-level browser: transactions above, template lines on the "?Tab:3" tab below. Two
// further tabs each hold one entry on a field of the upper list. Both lists are prepared as local
// values, copied into the window, and then joined to their buttons by id.
kopa::WindowDef KOPA2002() {
  WindowDef w{.id = "KOPA2002", .title = "Transacciones Financieras"};
  ControlDef transactions = list("?Browse:1", {
      column("Transacción", "TRF:TRANSACCION", "@s16", 68),
      column("Descripción", "TRF:DESCRIPCION", "@s40", 160),
      column("Compania", "TRF:COMPANIA", "@s2", 32),
      carried("LOC:COMPANIA"),
  });
  // The size is set before the list enters w.controls, which takes a copy; changing the local
  // after that would not reach the window.
  transactions.w = 300;
  transactions.h = 120;
  // A row draws on two records: the description is an IPF field, the other columns are TRFI
  // fields.
  ControlDef lines = list("?List", {
      column("Imputacion", "TRFI:IMPUTACION", "@s16", 68),
      column("Descripcion", "IPF:DESCRIPCION", "@s60", 160),
      column("Prioridad", "TRFI:PRIORIDAD", "@n3", 36, true),
      column("Item", "TRFI:ITEM", "@n3", 28, true),
      column("Aplicar A", "TRFI:APLICARA", "@s20", 80),
      column("Tipo de Factor", "TRFI:TP_FCT", "@s1", 24),
      column("Factor", "TRFI:FACTOR", "@N13.4", 56, true),
      column("Defaults de Indices", "TRFI:INDICEDEFAULT", "@s1", 24),
      column("Maneja Distribución", "TRFI:IND_DISTRIBUIR", "@s1", 24),
      carried("TRFI:COMPANIA"),
      carried("TRFI:TRANSACCION"),
      carried("TRFI:ORIGEN"),
  }, "?Tab:3");
  lines.w = 300;
  lines.h = 80;
  w.controls = {
      transactions,
      button("?Select:2", "&Seleccionar"),
      button("?Insert:3", "&Insertar"),
      button("?Change:3", "Ca&mbiar"),
      button("?Delete:3", "&Borrar"),
      button("?Insert", "&Insertar"),
      button("?Change", "&Cambiar"),
      button("?Delete", "&Borrar"),
      button("?Button10", "Distribución", "", "", kopa::AttrDisabled),
      button("?Close", "Sa&lir"),
      button("?Help", "&Ayuda"),
      sheet("?Sheet2"),
      tab("?Tab:3", "Plantilla de Trasacciones", "?Sheet2"),
      lines,
      sheet("?CurrentTab"),
      tab("?Tab:1", "Por Transacción", "?CurrentTab"),
      prompt("?TRF:TRANSACCION:Prompt", "Transacción :", "?Tab:1"),
      entry("?TRF:TRANSACCION", "TRF:TRANSACCION", "@s16", "Código de la Transacción Bancaria", 0, "?Tab:1"),
      tab("?Tab:2", "Por Descripcion", "?CurrentTab"),
      prompt("?TRF:DESCRIPCION:Prompt", "Descripción :", "?Tab:2"),
      entry("?TRF:DESCRIPCION", "TRF:DESCRIPCION", "@s30", "Descripción", 0, "?Tab:2"),
  };
  // The id suffix tells the two button sets apart: ":3" goes with the transactions, no suffix with
  // the template lines.
  placeWith(w, "?Browse:1", {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3"});
  // "?Button10" starts with AttrDisabled, and nothing in this function enables it.
  placeWith(w, "?List", {"?Insert", "?Change", "?Delete", "?Button10"});
  return w;
}
