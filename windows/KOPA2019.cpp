// Kopa2:FrmBCU: one branch of the bank the banks browse has highlighted.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the branch form as a flat list of controls, in which the controls on the page name ?Tab1
// as their parent. BCU:BANCO is read-only, so the bank code has to be in the buffer before the
// user sees the form. The branch code and the other fields can be edited.
kopa::WindowDef KOPA2019() {
  WindowDef w{.id = "KOPA2019", .title = "Registro de Sucursales"};
  // The entries for BCU:SUCURSAL and BCU:DESCRIPCION stand after the buttons, away from their
  // prompts. Their ids still show the pairs, as ?BCU:SUCURSAL and ?BCU:SUCURSAL:Prompt do.
  w.controls = {
      sheet("?CurrentTab"),
      tab("?Tab1", "General", "?CurrentTab"),
      prompt("?BCU:BANCO:Prompt", "Banco:", "?Tab1"),
      entry("?BCU:BANCO", "BCU:BANCO", "@s2", "", kopa::AttrReadOnly, "?Tab1"),
      prompt("?BCU:SUCURSAL:Prompt", "Sucursal :", "?Tab1"),
      prompt("?BCU:DESCRIPCION:Prompt", "Descripción :", "?Tab1"),
      prompt("?BCU:COD_ENT:Prompt", "Codigo Entidad :", "?Tab1"),
      entry("?BCU:COD_ENT", "BCU:COD_ENT", "@s20", "Codigo Entidad", 0, "?Tab1"),
      prompt("?BCU:CAMPO1:Prompt", "Codigo Contable :", "?Tab1"),
      entry("?BCU:CAMPO1", "BCU:CAMPO1", "@s20", "", 0, "?Tab1"),
      prompt("?BCU:SUCURSALALTERNO:Prompt", "Sucursal Alterno :", "?Tab1"),
      entry("?BCU:SUCURSALALTERNO", "BCU:SUCURSALALTERNO", "@s20", "Codigo Alterno", 0, "?Tab1"),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Cancelar"),
      button("?Help", "Ayuda"),
      entry("?BCU:SUCURSAL", "BCU:SUCURSAL", "@s2", "Código de la Sucursal", 0, "?Tab1"),
      entry("?BCU:DESCRIPCION", "BCU:DESCRIPCION", "@s30", "Descripción :", 0, "?Tab1"),
  };
  return w;
}
