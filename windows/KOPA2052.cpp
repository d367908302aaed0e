// Kopa2:BrwTUJTCJ: the shifts and below them the registers that work the highlighted shift; also
// the register-shift picker of the cashier-side assignment form.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Describes the shifts in an upper list and the registers of a shift in a lower one. The lower
// rows mix two sources: TCJ holds the link and its date-change mark, CDJ the register's
// description. The keys TCJ:TURNO and CDJ:CAJA are carried without a heading or width, so they are
// part of the row but not columns.
kopa::WindowDef KOPA2052() {
  WindowDef w{.id = "KOPA2052", .title = "Turnos"};
  w.controls = {
      list("?Browse:1",
           {column("turno", "TUJ:TURNO", "@s2", 24), column("Descripción", "TUJ:DESCRIPCION", "@s30", 120),
            column("hora inicial", "TUJ:HORA_INI_TIME", "@T1", 36), column("hora final", "TUJ:HORA_FIN_TIME", "@T1", 36)}),
      button("?Select:2", "&Seleccionar"),
      button("?Insert:3", "&Insertar"),
      button("?Change:3", "&Cambiar"),
      button("?Delete:3", "&Borrar"),
      sheet("?CurrentTab"),
      tab("?Tab:1", "Por Turnos", "?CurrentTab"),
      prompt("?TUJ:TURNO:Prompt", "Turno :", "?Tab:1"),
      entry("?TUJ:TURNO", "TUJ:TURNO", "@s2", "", 0, "?Tab:1"),
      button("?Close", "Salir"),
      button("?Help", "Ayuda"),
      text("?String1", "Turno por Caja"),
      list("?List", {column("Caja", "TCJ:CAJA", "@s4", 24), column("Descripcion", "CDJ:DESCRIPCION", "@s30", 120),
                     column("Cambia de Fecha", "TCJ:IND_CHG_FEC", "@s1", 24), carried("TCJ:TURNO"),
                     carried("CDJ:CAJA")}),
      button("?Insert", "&Insertar"),
      button("?Change", "&Cambiar"),
      button("?Delete", "&Borrar"),
  };
  placeWith(w, "?Browse:1", {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3"});
  // The caption "?String1" is grouped with the list as well as the buttons, so the heading stays
  // with the rows it describes.
  placeWith(w, "?List", {"?String1", "?Insert", "?Change", "?Delete"});
  return w;
}
