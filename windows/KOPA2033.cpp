// Kopa2:BrwUSJ: the cashiers by code; also the cashier picker of the assignment forms.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the cashier browse with one tab and no search entry. The update buttons and ?Select sit
// in the same window, so a caller that uses it as a picker gets the same controls as one that
// maintains the list.
kopa::WindowDef KOPA2033() {
  WindowDef w{.id = "KOPA2033", .title = "Usuarios"};
  w.controls = {
      list("?Browse:1", {column("Usuario", "USJ:USUARIO", "@s30", 120), column("Nombre", "USJ:NOMBRE", "@s30", 120),
                         column("Administrador", "USJ:IDADMINISTRADOR", "@s1", 24)}),
      button("?Insert:2", "&Insertar"),
      button("?Change:2", "Ca&mbiar"),
      button("?Delete:2", "&Borrar"),
      sheet("?CurrentTab"),
      tab("?Tab:1", "Usuarios", "?CurrentTab"),
      button("?Select", "&Seleccionar"),
      button("?Close", "&Salir"),
      button("?Help", "A&yuda"),
  };
  return w;
}
