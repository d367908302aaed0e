// Kopa2:BrwTDR: the collection types, by type or by description.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the browse with one tab per sort order, each holding an entry bound to the field that
// order uses. TDR:TIPO and TDR:DESCRIPCION are therefore bound twice, once as a column and once as
// an entry. TDR:CLASE travels with the row through carried, without heading, picture or width.
kopa::WindowDef KOPA2024() {
  WindowDef w{.id = "KOPA2024", .title = "Tipos de Recaudo"};
  w.controls = {
      list("?BROWSE:1",
           {column("Tipo Recaudo", "TDR:TIPO", "@s2", 40), column("Descripcion", "TDR:DESCRIPCION", "@s30", 120),
            column("Formto de Comprobantes :", "TDR:FMTO_CIG", "@s8", 40),
            column("Prefijo para Consecutivos", "TDR:PREFIJO", "@s40", 120),
            column("Consecutivo Automatico", "TDR:INDCNSAUTO", "@s1", 20), carried("TDR:CLASE")}),
      button("?Select:2", "&Seleccionar"),
      button("?Insert:3", "&Insertar"),
      button("?Change:3", "Ca&mbiar"),
      button("?Delete:3", "&Borrar"),
      sheet("?CURRENTTAB"),
      tab("?TAB1", "Por Tipo", "?CURRENTTAB"),
      prompt("?TDC:TIPO:PROMPT", "Tipo Recaudo :", "?TAB1"),
      entry("?TDR:TIPO", "TDR:TIPO", "@s2", "", 0, "?TAB1"),
      tab("?TAB2", "Por Descripcion", "?CURRENTTAB"),
      prompt("?TDC:DESCRIPCION:PROMPT", "&Descripcion:", "?TAB2"),
      entry("?TDR:DESCRIPCION", "TDR:DESCRIPCION", "@s30", "", 0, "?TAB2"),
      button("?Close", "&Salir"),
      button("?Help", "A&yuda"),
  };
  // As in KOPA2023, the prompts are named with TDC and the entries with TDR, so each pair has to
  // be spelled out after the controls exist.
  placeWith(w, "?TDR:TIPO", {"?TDC:TIPO:PROMPT"});
  placeWith(w, "?TDR:DESCRIPCION", {"?TDC:DESCRIPCION:PROMPT"});
  return w;
}
