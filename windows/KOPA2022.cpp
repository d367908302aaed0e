// Kopa2:BrwMNDC: the exchange rates of every currency, by date or by origin currency.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the rates list first as a separate value, sizes it, and then puts it into the window
// ahead of the buttons and the two tabs.
kopa::WindowDef KOPA2022() {
  WindowDef w{.id = "KOPA2022", .title = "Tasas de Cambio"};
  ControlDef rates = list("?Browse:1", {
      column("Fecha", "MNDC:FECHA", "@d5.", 40),
      column("Moneda Origen", "MNDC:ORIGEN", "@s3", 48),
      column("Tasa", "MNDC:TASA", "@n-13.2", 60, true),
      column("Moneda Destino", "MNDC:DESTINO", "@s3", 48),
  });
  // The size must be set before the list goes into w.controls, because the braced list there
  // copies rates. The four column widths add up to 196, which fits within 240.
  rates.w = 240;
  rates.h = 120;
  w.controls = {
      rates,
      button("?Select:2", "&Seleccionar"),
      button("?Insert:3", "&Insertar"),
      button("?Change:3", "&Cambiar"),
      button("?Delete:3", "&Borrar"),
      sheet("?CurrentTab"),
      tab("?Tab:1", "Por Fecha", "?CurrentTab"),
      tab("?Tab:2", "Por Moneda Patron", "?CurrentTab"),
      button("?Close", "Sa&lir"),
      button("?Help", "A&yuda"),
  };
  return w;
}
