// Kopa2:BrwCDHCDJ: the non-working days of the register in hand, earliest first.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the list of dates for one register, whose code and description are shown with no parent
// tab, above the list in control order. The list has a single visible column, and CDH:CAJA is
// carried along so that a row still holds its register. The entry on the tab is bound to the same
// date field as the column.
kopa::WindowDef KOPA2026() {
  WindowDef w{.id = "KOPA2026", .title = "Dias No habiles Por Caja"};
  const std::string t = "?TAB1";
  w.controls = {
      show("?CDH:CAJA", "CDH:CAJA", "@s4"),
      show("?CDJ:DESCRIPCION", "CDJ:DESCRIPCION", "@s30"),
      list("?BROWSE:1", {column("Fecha No Hábil :", "CDH:FECHA", "@D6.", 60), carried("CDH:CAJA")}),
      button("?Insert:2", "&Insertar"),
      button("?Change:2", "Ca&mbiar"),
      button("?Delete:2", "&Borrar"),
      button("?Close", "Salir"),
      button("?Help", "A&yuda"),
      sheet("?CURRENTTAB"),
      tab(t, "Por Fecha", "?CURRENTTAB"),
      prompt("?CDH:FECHA:PROMPT", "Fecha No Hábil :", t),
      entry("?CDH:FECHA", "CDH:FECHA", "@D6.", "", 0, t),
      button("?Select", "&Seleccionar"),
  };
  return w;
}
