// Kopa2:SlcBCO: picks a bank account through the banks, their branches and the branch's accounts.
#include <kopa2/bank_lists.h>

using namespace kopa2::wd;

// Describes a three-level picker of banks, branches and accounts, whose lists come from shared
// helpers.
kopa::WindowDef KOPA2055() {
  WindowDef w{.id = "KOPA2055", .title = "Consultar Bancos"};
  w.controls = {
      bankList(false),
      button("?Select:2", "&Seleccionar"),
      sheet("?CurrentTab"),
      tab("?Tab1", "Bancos", "?CurrentTab"),
      entry("?BCO:BANCO", "BCO:BANCO", "@s2", "Código del Banco", 0, "?Tab1"),
      button("?Close", "Salir"),
      button("?Help", "Ayuda"),
      text("?String1", "Sucursales Bancarias"),
      text("?String2", "Cuentas Bancarias"),
      prompt("?BCO:BANCO:Prompt", "Banco :", "?Tab1"),
      branchList(),
      accountList(),
  };
  // The list names used from here on are not spelled out above; they come from the helpers, so
  // renaming a list there means changing these calls too.
  placeWith(w, "?Browse:1", {"?Select:2"});
  placeWith(w, "?List", {"?String1"});
  placeWith(w, "?List:2", {"?String2"});
  return w;
}
