// Kopa2:MnuCnfCDJ: the register in hand and the buttons that open its lists.
#include <kopa2/windows.h>

using namespace kopa2::wd;

kopa::WindowDef KOPA2027() {
  WindowDef w{.id = "KOPA2027", .title = "Configuracion de Caja"};
  w.controls = {
      show("?CDJ:CAJA", "CDJ:CAJA", "@s4"),
      show("?CDJ:DESCRIPCION", "CDJ:DESCRIPCION", "@s30"),
      button("?Button2", "Dias No Habiles"),
      button("?Button3", "Turnos"),
      button("?Button4", "Usuarios "),
      button("?Button5", "Pagos/Cobros por Caja"),
      button("?Button6", "Variables"),
      button("?Close", "Salir"),
  };
  return w;
}
