// Kopa2:FrmTUJ: one shift, its name and its start and end times of day.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Lays out the shift form on one tab. The code and the description are flagged required, while the
// two times are not, so this definition accepts a shift without them. Nothing here compares the
// start with the end either, so a shift from 22:00 to 06:00 meets no rule in this window.
kopa::WindowDef KOPA2028() {
  WindowDef w{.id = "KOPA2028", .title = "Registro de Turnos"};
  const std::string t = "?Tab:1";
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      prompt("?TUJ:TURNO:Prompt", "Turno :", t),
      entry("?TUJ:TURNO", "TUJ:TURNO", "@s2", "", kopa::AttrRequired, t),
      prompt("?TUJ:DESCRIPCION:Prompt", "Descripción :", t),
      entry("?TUJ:DESCRIPCION", "TUJ:DESCRIPCION", "@s30", "", kopa::AttrRequired, t),
      prompt("?TUJ:HORA_INI_TIME:Prompt", "Hora Inicial :", t),
      entry("?TUJ:HORA_INI_TIME", "TUJ:HORA_INI_TIME", "@T1", "", 0, t),
      prompt("?TUJ:HORA_FIN_TIME:Prompt", "Hora Final :", t),
      entry("?TUJ:HORA_FIN_TIME", "TUJ:HORA_FIN_TIME", "@T1", "", 0, t),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Cancelar"),
      button("?Help", "Ayuda"),
  };
  return w;
}
