// Kopa2:FrmTCJ: one shift of the register in the CDJ buffer.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Lays out the form that attaches a shift to a register. The register is only shown, so the user
// supplies the shift code, which is required, and the date-change check. TUJ:DESCRIPCION belongs
// to the shift record, not to TCJ, and so has to be loaded to match the code.
kopa::WindowDef KOPA2030() {
  WindowDef w{.id = "KOPA2030", .title = "Registro Turnos por Caja"};
  const std::string t = "?Tab:1";
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      show("?CDJ:CAJA", "CDJ:CAJA", "@s4", t),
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
