// Kopa2:BrwTCJCDJ: the shifts of the register in the CDJ buffer, as the register-shift picker.
#include <kopa2/register_shift_controls.h>

using namespace kopa2::wd;

kopa::WindowDef KOPA2035() {
  WindowDef w{.id = "KOPA2035", .title = "Turnos por Caja"};
  w.controls = {registerShiftList()};
  append(w, registerShiftTab());
  append(w, {button("?Insert:2", "&Insertar"), button("?Change:2", "Ca&mbiar"), button("?Delete:2", "&Borrar"),
          button("?Select", "&Seleccionar"), button("?Close", "&Salir"), button("?Help", "A&yuda")});
  return w;
}
