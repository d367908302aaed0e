// Kopa2:BrwCDJ: the cash registers with their billing centre; opens a register's configuration.
#include <kopa2/register_lists.h>

using namespace kopa2::wd;

kopa::WindowDef KOPA2044() {
  WindowDef w{.id = "KOPA2044", .title = "Cajas por Centros de Facturacion"};
  w.controls = {
      registerList(),
      button("?Insert:2", "&Insertar"),
      button("?Change:2", "Ca&mbiar"),
      button("?Delete:2", "&Borrar"),
      button("?Select", "&Seleccionar"),
  };
  registerSortTabs(w);
  w.controls.push_back(button("?Close", "Salir"));
  w.controls.push_back(button("?Help", "A&yuda"));
  w.controls.push_back(button("?Button6", "Configuracion"));
  return w;
}
