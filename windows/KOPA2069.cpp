// Kopa2:SlcCDJ: the cash registers to pick one from.
#include <kopa2/register_lists.h>

using namespace kopa2::wd;

kopa::WindowDef KOPA2069() {
  WindowDef w{.id = "KOPA2069", .title = "Cajas por Centros de Facturacion"};
  w.controls = {registerList(), button("?Select", "&Seleccionar")};
  registerSortTabs(w);
  w.controls.push_back(button("?Close", "Salir"));
  w.controls.push_back(button("?Help", "A&yuda"));
  return w;
}
