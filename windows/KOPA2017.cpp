// Kopa2:BrwCPBC: the reconciliation equivalences of the bank in the bank buffer.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds a browser for the equivalences of a single bank, whose code and description are shown
// from the BCO buffer outside any tab. CPBC:BANCO goes along with each row but has no heading, as
// the bank is already on screen.
kopa::WindowDef KOPA2017() {
  WindowDef w{.id = "KOPA2017", .title = "Equivalencias de Conciliacion", .controls = {}};
  ControlDef equivalences = list("?Browse:1", {
      column("Concepto", "CPBC:CPTBCO", "@s16", 64),
      column("Descripcion", "CPBC:DESCRIPCION", "@s50", 160),
      column("Equivalente", "CPBC:CPTBCOEQ", "@s16", 64),
      column("Campos", "CPBC:CAMPOS", "@s60", 200),
      carried("CPBC:BANCO"),
  });
  // Width and height are set before the list is copied into w.controls; later changes to the local
  // would be lost.
  equivalences.w = 320;
  equivalences.h = 120;
  w.controls = {
      show("?BCO:BANCO", "BCO:BANCO", "@s2"),
      show("?BCO:DESCRIPCION", "BCO:DESCRIPCION", "@s30"),
      equivalences,
      button("?Select:2", "&Seleccionar"),
      button("?Insert:3", "&Insertar"),
      button("?Change:3", "Ca&mbiar"),
      button("?Delete:3", "&Borrar"),
      sheet("?CurrentTab"),
      tab("?Tab:1", "Por Concepto", "?CurrentTab"),
      prompt("?CPBC:CPTBCO:Prompt", "Concepto :", "?Tab:1"),
      entry("?CPBC:CPTBCO", "CPBC:CPTBCO", "@s16", "Código del Concepto", 0, "?Tab:1"),
      button("?Close", "&Salir"),
      button("?Help", "A&yuda"),
  };
  return w;
}
