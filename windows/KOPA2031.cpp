// Kopa2:BrwTCJ: the shifts of the register in the CDJ buffer and, below, the cashiers of the
// highlighted shift.
#include <kopa2/register_shift_controls.h>

using namespace kopa2::wd;

// Joins two lists in one window: the shared register shift list and a second one, ?List, for the
// cashiers.
kopa::WindowDef KOPA2031() {
  WindowDef w{.id = "KOPA2031", .title = "Turnos por Caja"};
  w.controls = {
      registerShiftList(),
      list("?List", {column("Usuario", "UTJ:USUARIO", "@s30", 120), column("Nombre", "USJ:NOMBRE", "@s40", 140),
                     column("Empleado", "USJ:EMPLEADO", "@s12", 48), column("Tipo", "UTJ:TIPO_USR", "@s1", 20),
                     column("Estado", "UTJ:ESTADO", "@s1", 20), carried("UTJ:CAJA"), carried("UTJ:TURNO")}),
  };
  // The shared parts arrive through calls, so the window is put together in stages, and the order
  // of the stages is the order of the controls.
  append(w, registerShiftTab());
  append(w, {button("?Insert:2", "&Insertar"), button("?Change:2", "Ca&mbiar"), button("?Delete:2", "&Borrar"),
          button("?Select", "&Seleccionar"), button("?Close", "&Salir"), button("?Help", "A&yuda"),
          button("?Insert", "&Insertar"), button("?Change", "&Cambiar"), button("?Delete", "&Borrar")});
  // Both button sets have the same labels, so these calls tie each set to its list: ids ending in
  // :2 and ?Select to ?Browse:1, the plain ids to ?List.
  placeWith(w, "?Browse:1", {"?Insert:2", "?Change:2", "?Delete:2", "?Select"});
  placeWith(w, "?List", {"?Insert", "?Change", "?Delete"});
  return w;
}
