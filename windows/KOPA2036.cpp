// Kopa2:FrmUTJCDJ: a cashier on a shift of the register in the CDJ buffer.
#include <kopa2/assignment_controls.h>

using namespace kopa2::wd;

// Builds a form where the register is fixed and both shift and cashier can be typed or picked.
// ?CallLookup:2 serves the shift and ?CallLookup the cashier.
kopa::WindowDef KOPA2036() {
  WindowDef w{.id = "KOPA2036", .title = "Cajeros por Turno"};
  const std::string t = "?Tab:1";
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      prompt("?CDJ:CAJA:Prompt", "Caja :", t),
      show("?CDJ:CAJA", "CDJ:CAJA", "@s4", t),
      show("?CDJ:DESCRIPCION", "CDJ:DESCRIPCION", "@s30", t),
      show("?USJ:NOMBRE", "USJ:NOMBRE", "@s50", t),
      prompt("?UTJ:TURNO:Prompt", "Turno :", t),
      entry("?UTJ:TURNO", "UTJ:TURNO", "@s2", "", kopa::AttrRequired, t),
      button("?CallLookup:2", "...", "", t),
  };
  append(w, shiftShown(t, "?UTJ:TURNO"));
  append(w, {
      prompt("?UTJ:USUARIO:Prompt", "Usuario :", t),
      entry("?UTJ:USUARIO", "UTJ:USUARIO", "@s8", "", 0, t),
      button("?CallLookup", "...", "", t),
  });
  append(w, assignmentOptions(t));
  placeWith(w, "?CDJ:CAJA", {"?CDJ:DESCRIPCION"});
  // The name is declared near the top, but its entry joins the window only with the append above,
  // so the pairing comes after it.
  placeWith(w, "?UTJ:USUARIO", {"?USJ:NOMBRE"});
  return w;
}
