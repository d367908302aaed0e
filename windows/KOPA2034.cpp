// Kopa2:FrmUTJ: a cashier on the register shift highlighted in the register's shift window.
#include <kopa2/assignment_controls.h>

using namespace kopa2::wd;

// Builds a form where register and shift are only displayed, since both come from the highlighted
// row, and the cashier is chosen: its entry is read-only and filled through the button beside it.
kopa::WindowDef KOPA2034() {
  WindowDef w{.id = "KOPA2034", .title = "Registra Usuario por Turno"};
  const std::string t = "?Tab:1";
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      prompt("?CDJ:CAJA:Prompt", "Caja :", t),
      show("?CDJ:CAJA", "CDJ:CAJA", "@s4", t),
      show("?CDJ:DESCRIPCION", "CDJ:DESCRIPCION", "@s30", t),
      prompt("?TUJ:TURNO:Prompt", "Turno :", t),
      show("?TUJ:TURNO", "TUJ:TURNO", "@s2", t),
  };
  // The shift's name hangs on ?TUJ:TURNO, because this form has no ?UTJ:TURNO control.
  append(w, shiftShown(t, "?TUJ:TURNO"));
  append(w, {
      prompt("?UTJ:USUARIO:Prompt", "Usuario :", t),
      entry("?UTJ:USUARIO", "UTJ:USUARIO", "@s30", "", kopa::AttrReadOnly, t),
      button("?CallLookup:2", "...", "", t),
      show("?USJ:NOMBRE", "USJ:NOMBRE", "@s30", t),
  });
  append(w, assignmentOptions(t));
  placeWith(w, "?CDJ:CAJA", {"?CDJ:DESCRIPCION"});
  placeWith(w, "?UTJ:USUARIO", {"?USJ:NOMBRE"});
  return w;
}
