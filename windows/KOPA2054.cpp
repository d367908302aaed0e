// Kopa2:FrmUTJTCJ: the cashier highlighted in the cashiers' window on a register shift.
#include <kopa2/assignment_controls.h>

using namespace kopa2::wd;

// Builds a form where the cashier is fixed and the register stands in a read-only entry, which
// leaves the shift, typed or picked, and the options to fill in.
kopa::WindowDef KOPA2054() {
  WindowDef w{.id = "KOPA2054", .title = "Cajeros por Turno"};
  const std::string t = "?Tab:1";
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      prompt("?USJ:USUARIO:Prompt", "Cajero :", t),
      show("?USJ:USUARIO", "USJ:USUARIO", "@s8", t),
      show("?USJ:NOMBRE", "USJ:NOMBRE", "@s50", t),
      prompt("?UTJ:CAJA:Prompt", "Caja :", t),
      entry("?UTJ:CAJA", "UTJ:CAJA", "@s4", "", kopa::AttrReadOnly, t),
      show("?CDJ:DESCRIPCION", "CDJ:DESCRIPCION", "@s30", t),
      prompt("?UTJ:TURNO:Prompt", "Turno :", t),
      entry("?UTJ:TURNO", "UTJ:TURNO", "@s2", "", kopa::AttrRequired, t),
      button("?CallLookup:2", "...", "", t),
  };
  // Here the shift code is an entry the user fills, so the name follows ?UTJ:TURNO and not a
  // displayed ?TUJ:TURNO.
  append(w, shiftShown(t, "?UTJ:TURNO"));
  append(w, assignmentOptions(t));
  placeWith(w, "?USJ:USUARIO", {"?USJ:NOMBRE"});
  placeWith(w, "?UTJ:CAJA", {"?CDJ:DESCRIPCION"});
  return w;
}
