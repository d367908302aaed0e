// Kopa2:FrmTCJTUJ: a register on the shift highlighted in the shifts' window.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Describes the form that links a register to a shift. Both codes are required, and each has a
// lookup button and a shown description taken from the CDJ or TUJ fields.
kopa::WindowDef KOPA2053() {
  WindowDef w{.id = "KOPA2053", .title = "Registro Turnos por Caja"};
  const std::string t = "?Tab:1";
  // The lookup names run against the order of the fields: "?CallLookup:2" follows the register and
  // "?CallLookup" the shift. Code that handles these buttons depends on that pairing.
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      prompt("?TCJ:CAJA:Prompt", "Caja :", t),
      entry("?TCJ:CAJA", "TCJ:CAJA", "@s4", "", kopa::AttrRequired, t),
      button("?CallLookup:2", "...", "", t),
      show("?CDJ:DESCRIPCION", "CDJ:DESCRIPCION", "@s30", t),
      prompt("?TCJ:TURNO:Prompt", "Turno :", t),
      entry("?TCJ:TURNO", "TCJ:TURNO", "@s2", "", kopa::AttrRequired, t),
      button("?CallLookup", "...", "", t),
      show("?TUJ:DESCRIPCION", "TUJ:DESCRIPCION", "@s30", t),
      check("?TCJ:IND_CHG_FEC", "Cambia de Fecha", "TCJ:IND_CHG_FEC", "Indicador de Cambio de Fecha", t),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Cancelar"),
      button("?Help", "Ayuda"),
  };
  return w;
}
