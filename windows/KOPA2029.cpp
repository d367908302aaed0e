// Kopa2:BrwTUJ: the shifts by code; also the shift picker of the register-shift forms.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the shift browse, with one tab and one entry bound to the shift code. The two time
// columns pass the same last argument, "Horas", which is why their own headings can be as short as
// "Inicial" and "Final". The false before it has to be written out to reach that argument.
kopa::WindowDef KOPA2029() {
  WindowDef w{.id = "KOPA2029", .title = "Turnos"};
  w.controls = {
      list("?Browse:1",
           {column("turno", "TUJ:TURNO", "@s2", 24), column("Descripción", "TUJ:DESCRIPCION", "@s30", 120),
            column("Inicial", "TUJ:HORA_INI_TIME", "@T1", 32, false, "Horas"),
            column("Final", "TUJ:HORA_FIN_TIME", "@T1", 32, false, "Horas")}),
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
  };
  return w;
}
