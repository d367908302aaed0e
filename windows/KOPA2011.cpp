// Kopa2:BrwBCO: the banks, the branches of the highlighted bank and the accounts of the
// highlighted branch, each with its update buttons.
#include <kopa2/bank_lists.h>

using namespace kopa2::wd;

// Builds a three-level browser from list definitions kept in bank_lists.h. The controls first go
// into one flat list, and the placeWith calls then gather headings and buttons around the right
// list. Those calls name the lists by id, so the ids must stay in step with the shared builders.
kopa::WindowDef KOPA2011() {
  WindowDef w{.id = "KOPA2011", .title = "Bancos"};
  w.controls = {
      bankList(true),
      button("?Select:2", "&Seleccionar"),
      button("?Insert:3", "&Insertar"),
      button("?Change:3", "&Cambiar"),
      button("?Delete:3", "&Borrar"),
      branchList(),
      accountList(),
      sheet("?CurrentTab"),
      tab("?Tab1", "Bancos", "?CurrentTab"),
      entry("?BCO:BANCO", "BCO:BANCO", "@s2", "Código del Banco", 0, "?Tab1"),
      button("?Close", "Salir"),
      button("?Help", "Ayuda"),
      text("?String1", "Sucursales Bancarias"),
      button("?Button13", "Equivalencias de Conciliacion"),
      button("?Button14", "Codigos ACHs"),
      text("?String2", "Cuentas Bancarias"),
      prompt("?BCO:BANCO:Prompt", "Banco :", "?Tab1"),
      button("?Insert", "&Insertar"),
      button("?Change", "&Cambiar"),
      button("?Delete", "&Borrar"),
      button("?Insert:2", "&Insertar"),
      button("?Change:2", "&Cambiar"),
      button("?Delete:2", "&Borrar"),
  };
  placeWith(w, "?Browse:1", {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Button13", "?Button14"});
  // Suffixes do not follow the levels: bank buttons end in ":3", branch buttons have no suffix and
  // account buttons end in ":2".
  placeWith(w, "?List", {"?String1", "?Insert", "?Change", "?Delete"});
  placeWith(w, "?List:2", {"?String2", "?Insert:2", "?Change:2", "?Delete:2"});
  return w;
}
