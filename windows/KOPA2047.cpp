// Kopa2:BrwCPJ: the cash concepts and, below, the reference dimensions of the highlighted one.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Describes a master and detail window: the cash concepts in one list, the reference dimensions of
// a concept in the other. Both lists are built as local variables first so that they can be given
// a size, then copied into the window. The concept list names no tab and is shared by the two
// search tabs, while the reference list and its buttons belong to "?TAB3".
kopa::WindowDef KOPA2047() {
  WindowDef w{.id = "KOPA2047", .title = "Conceptos de Caja", .controls = {}};
  ControlDef references = list("?List", {
      column("Referencia", "CPJR:INDICE", "@s20", 80),
      column("Descripción", "TRC:DESCRIPCION", "@s45", 160),
      carried("CPJR:CPTCDJ"),
  }, "?TAB3");
  // The two column widths add up to 240, which leaves 20 of this width over.
  references.w = 260;
  references.h = 60;
  ControlDef concepts = list("?Browse:1", {
      column("Concepto", "CPJ:CPTCDJ", "@s16", 64),
      column("Descripcion", "CPJ:DESCRIPCION", "@s50", 160),
      column("Tipo de Froma de Pago", "CPJ:REQFPAGO", "@s1", 20),
      column("Pago", "CPJ:FORMAPAGO", "@s16", 64),
      column("Naturaleza :", "CPJ:NTZ", "@s2", 20),
      column("Tipo de Valor", "CPJ:TPVALOR", "@s1", 20),
      column("Valor", "CPJ:VALOR", "@n10.2", 48, true),
      column("Concepto", "CPJ:TPCONCEPTO", "@s1", 20),
      column("Iva", "CPJ:IVA", "@s16", 64),
      column("Politica", "CPJ:POLCONTABLE", "@s16", 64),
      column("Referencias", "CPJ:IND_REF", "@s1", 20),
  });
  concepts.w = 320;
  concepts.h = 110;
  // The list copies both local definitions, so a size set on them after this point would not reach
  // the window.
  w.controls = {
      references,
      concepts,
      button("?Insert:2", "&Insertar"),
      button("?Change:2", "Ca&mbiar"),
      button("?Delete:2", "&Borrar"),
      button("?Select", "&Seleccionar"),
      sheet("?CurrentTab"),
      tab("?TAB1", "Por Concepto", "?CurrentTab"),
      prompt("?CPJ:CPTCDJ:Prompt", "Concepto :", "?TAB1"),
      entry("?CPJ:CPTCDJ", "CPJ:CPTCDJ", "@s16", "", 0, "?TAB1"),
      tab("?TAB2", "Por Descripcion", "?CurrentTab"),
      prompt("?CPJ:DESCRIPCION:Prompt", "Descripcion:", "?TAB2"),
      entry("?CPJ:DESCRIPCION", "CPJ:DESCRIPCION", "@s50", "", 0, "?TAB2"),
      sheet("?SHEET2"),
      tab("?TAB3", "Referencias", "?SHEET2"),
      button("?Insert", "&Insertar", "", "?TAB3"),
      button("?Change", "&Cambiar", "", "?TAB3"),
      button("?Delete", "&Borrar", "", "?TAB3"),
      button("?Close", "&Salir"),
      button("?Help", "A&yuda"),
  };
  // Only the concept buttons are named here; the reference buttons already have "?TAB3" as their
  // parent.
  placeWith(w, "?Browse:1", {"?Insert:2", "?Change:2", "?Delete:2", "?Select"});
  return w;
}
