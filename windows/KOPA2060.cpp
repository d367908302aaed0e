// Kopa2:BrwCPD: the company's deferral concepts and, below, the reference dimensions of the
// highlighted one.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Describes the deferral concepts above and the reference dimensions of a concept below. The
// concept list stands outside the tabs and is shared by the two searches, by code and by
// description. The reference list names "?Tab:3" as its parent when it is built, and its rows
// carry company and concept code so that they can be matched to the concept.
kopa::WindowDef KOPA2060() {
  WindowDef w{.id = "KOPA2060", .title = "Conceptos de Diferidos", .resizable = true, .controls = {}};
  ControlDef concepts = list("?Browse:1", {
      column("Concepto", "CPD:CONCEPTO", "@s16", 68),
      column("Descripción", "CPD:DESCRIPCION", "@s30", 140),
      column("Db/Cr", "CPD:NTZ", "@s2", 24),
      column("Otras Referencias", "CPD:IND_REF", "@s1", 24),
      carried("CPD:COMPANIA"),
  });
  // The visible columns add up to 68 + 140 + 24 + 24 = 256.
  concepts.w = 300;
  concepts.h = 110;
  ControlDef references = list("?List", {
      column("Relacion", "CPDR:INDICE", "@s20", 80),
      column("Descripcion", "TRC:DESCRIPCION", "@s45", 180),
      carried("CPDR:COMPANIA"),
      carried("CPDR:CONCEPTO"),
  }, "?Tab:3");
  // Same width as the concept list; the columns here take 80 + 180 = 260 of it.
  references.w = 300;
  references.h = 80;
  w.controls = {
      button("?Select:2", "&Seleccionar"),
      button("?Insert:3", "&Insertar"),
      button("?Change:3", "&Cambiar"),
      button("?Delete:3", "&Borrar"),
      sheet("?CurrentTab"),
      tab("?Tab:1", "Por Concepto", "?CurrentTab"),
      prompt("?CPD:CONCEPTO:Prompt", "Concepto :", "?Tab:1"),
      entry("?CPD:CONCEPTO", "CPD:CONCEPTO", "@s30", "", 0, "?Tab:1"),
      concepts,
      tab("?Tab:2", "Por Descripción", "?CurrentTab"),
      prompt("?CPD:DESCRIPCION:Prompt", "Descripción :", "?Tab:2"),
      entry("?CPD:DESCRIPCION", "CPD:DESCRIPCION", "@s30", "", 0, "?Tab:2"),
      button("?Close", "Salir"),
      button("?Help", "Ayuda"),
      sheet("?Sheet2"),
      tab("?Tab:3", "Referencias", "?Sheet2"),
      references,
      button("?Insert", "&Insertar", "", "?Tab:3"),
      button("?Change", "&Cambiar", "", "?Tab:3"),
      button("?Delete", "&Borrar", "", "?Tab:3"),
  };
  // The reference list and its buttons need no such call, as they already name their tab.
  placeWith(w, "?Browse:1", {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3"});
  return w;
}
