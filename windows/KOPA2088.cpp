// Kopa2:SlcA_BCO: picks a bank through the alias buffer of the bank table.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds a bank picker whose list and entry both read the A_BCO fields, so the entry shares its
// field with the first column. It offers selection but no update buttons.
kopa::WindowDef KOPA2088() {
  WindowDef w{.id = "KOPA2088", .title = "Alias de Bancos"};
  ControlDef banks = list("?Browse:1", {
      column("Banco", "A_BCO:BANCO", "@s2", 28),
      column("Descripción", "A_BCO:DESCRIPCION", "@s30", 120),
      column("Identificación ACH", "A_BCO:CDGACH", "@s20", 80),
      column("Transferencia", "A_BCO:DLL_GEN", "@s5", 40),
  });
  banks.w = 280;
  banks.h = 100;
  // Unlike the other buttons, "?Select" names "?Tab:1" as parent, after an empty tip.
  w.controls = {
      banks,
      button("?Close", "Salir"),
      button("?Help", "A&yuda"),
      sheet("?CurrentTab"),
      tab("?Tab:1", "Por Bancos", "?CurrentTab"),
      prompt("?A_BCO:BANCO:Prompt", "Banco:", "?Tab:1"),
      entry("?A_BCO:BANCO", "A_BCO:BANCO", "@s2", "", 0, "?Tab:1"),
      button("?Select", "&Seleccionar", "", "?Tab:1"),
  };
  return w;
}
