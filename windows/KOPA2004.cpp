// Kopa2:BrwIPF: the company's financial concepts with the references and imputation bases of
// the highlighted one.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds a resizable browser with a main list and two child lists. Three tabs in one sheet offer
// the concepts by code, description or policy, while references and bases each get a sheet of
// their own, so both can be in view together. The placeWith calls at the end put lists and buttons
// in their places.
kopa::WindowDef KOPA2004() {
  WindowDef w{.id = "KOPA2004", .title = "Conceptos Financieros", .resizable = true, .controls = {}};
  // The insert, change and delete buttons for concepts have "?TAB1" as parent, so they belong to
  // the first tab only. The base list takes its description from A_IPF, since IPF already holds
  // the concept of the main list. The rate shows two decimals here, although the KOPA2003 form
  // accepts five: 1.23400 appears as 1.23.
  w.controls = {
      list("?Browse:1",
           {column("Concepto", "IPF:IMPUTACION", "@s16", 64), column("Descripcion", "IPF:DESCRIPCION", "@s60", 160),
            column("Tipo de Imputacion", "IPF:TP_IMPT", "@s1", 20),
            column("Naturaleza", "IPF:NTZ", "@s2", 20), column("Politica", "IPF:POLCONTABLE", "@s16", 64),
            column("Maneja Tabla de Retencion ?", "IPF:INDCPTORET", "@s1", 20),
            column("Maneja otras Referencias", "IPF:IND_REF", "@s1", 20),
            column("Cpto Retención", "IPF:CPTORETEN", "@s4", 24), column("Tasa", "IPF:TASA", "@n15.2", 60, true),
            carried("IPF:COMPANIA"), carried("IPF:ORIGEN")}),
      button("?Select:2", "&Seleccionar"),
      sheet("?CurrentTab"),
      tab("?TAB1", "Por Imputacion", "?CurrentTab"),
      prompt("?IPF:IMPUTACION:Prompt", "Concepto :", "?TAB1"),
      entry("?IPF:IMPUTACION", "IPF:IMPUTACION", "@s16", "", 0, "?TAB1"),
      button("?Insert", "&Insertar", "", "?TAB1"),
      button("?Change", "&Cambiar", "", "?TAB1"),
      button("?Delete", "&Borrar", "", "?TAB1"),
      tab("?TAB2", "Por Descripcion", "?CurrentTab"),
      prompt("?IPF:DESCRIPCION:Prompt", "Descripcion :", "?TAB2"),
      entry("?IPF:DESCRIPCION", "IPF:DESCRIPCION", "@s60", "", 0, "?TAB2"),
      tab("?TAB5", "Por Politica", "?CurrentTab"),
      prompt("?LOC:POLITICA:Prompt", "Politica :", "?TAB5"),
      entry("?LOC:POLITICA", "LOC:POLITICA", "@s16", "", 0, "?TAB5"),
      button("?Button13", "&Buscar", "", "?TAB5"),
      sheet("?SHEET2"),
      tab("?TAB3", "Referencias", "?SHEET2"),
      button("?Button14", "&Refrescar Datos", "", "?TAB3"),
      button("?Insert:2", "&Insertar", "", "?TAB3"),
      button("?Change:2", "&Cambiar", "", "?TAB3"),
      button("?Delete:2", "&Borrar", "", "?TAB3"),
      list("?List", {column("Relacion :", "IPFR:INDICE", "@s20", 80), column("Descripcion", "TRC:DESCRIPCION", "@s45", 160),
                     carried("IPFR:COMPANIA"), carried("IPFR:IMPUTACION"), carried("IPFR:ORIGEN")}),
      sheet("?SHEET3"),
      tab("?TAB4", "Bases", "?SHEET3"),
      button("?Insert:3", "&Insertar", "", "?TAB4"),
      button("?Change:3", "&Cambiar", "", "?TAB4"),
      button("?Delete:3", "&Borrar", "", "?TAB4"),
      list("?List:2",
           {column("Imputacion Base", "IPFB:IMPUTACIONB", "@s16", 64), column("Descripcion", "A_IPF:DESCRIPCION", "@s60", 160),
            carried("IPFB:COMPANIA"), carried("IPFB:IMPUTACION"), carried("IPFB:ORIGEN")}),
      button("?Close", "Sa&lir"),
      button("?Help", "A&yuda"),
  };
  // The policy is typed into the local LOC:POLITICA, not a record field, and its search button is
  // kept beside it.
  placeWith(w, "?LOC:POLITICA", {"?Button13"});
  placeWith(w, "?Browse:1", {"?Select:2"});
  // The two child lists are built without a parent argument, so these calls are what link them to
  // their tabs.
  placeWith(w, "?TAB3", {"?List"});  // each child list is drawn on its tab
  placeWith(w, "?TAB4", {"?List:2"});
  return w;
}
