// Kopa2:BrwBCOA: the ACH codes of the bank in the bank buffer, by reference bank.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the browse window over the ACH codes: three columns are shown, while BCOA:CNSBCOA travels
// hidden in each row, next to the buttons that select and update.
kopa::WindowDef KOPA2086() {
  WindowDef w{.id = "KOPA2086", .title = "Codigos Ach"};
  ControlDef codes = list("?Browse:1", {
      column("Banco", "BCOA:BANCO", "@s2", 28),
      column("Banco de Referencia", "BCOA:BANCO_REF", "@s2", 80),
      column("Identificación ACH", "BCOA:CDGACH", "@s20", 80),
      carried("BCOA:CNSBCOA"),
  });
  // Size goes in before the list is copied into w.controls; later changes to codes would miss the
  // window.
  codes.w = 200;
  codes.h = 100;
  w.controls = {
      codes,
      button("?Select:2", "&Seleccionar"),
      button("?Insert:3", "&Insertar"),
      button("?Change:3", "&Cambiar"),
      button("?Delete:3", "&Borrar"),
      sheet("?CurrentTab"),
      tab("?Tab:1", "Por Banco", "?CurrentTab"),
      button("?Close", "Sa&lir"),
      button("?Help", "A&yuda"),
  };
  return w;
}
