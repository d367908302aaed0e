// Kopa2:FrmMNDC: one exchange rate between two currencies on a date.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Lays out the rate form in reading order: date, origin currency, rate, destination currency. Both
// currency codes are three characters wide and each has its own "..." button, ?CallLookup for the
// origin and ?CallLookup:2 for the destination. Only the origin has a display field next to it,
// LOC:MONEDAOR, which is not part of the MNDC record and must be filled separately.
kopa::WindowDef KOPA2021() {
  WindowDef w{.id = "KOPA2021", .title = "Registro de Tasas de Cambio"};
  w.controls = {
      sheet("?CurrentTab"),
      tab("?Tab:1", "General", "?CurrentTab"),
      prompt("?MNDC:FECHA:Prompt", "Fecha :", "?Tab:1"),
      entry("?MNDC:FECHA", "MNDC:FECHA", "@D6.", "Fecha", 0, "?Tab:1"),
      button("?Button6", "C", "", "?Tab:1"),
      prompt("?MNDC:ORIGEN:Prompt", "Moneda Origen :", "?Tab:1"),
      entry("?MNDC:ORIGEN", "MNDC:ORIGEN", "@s3", "Moneda Origen", 0, "?Tab:1"),
      button("?CallLookup", "...", "", "?Tab:1"),
      show("?LOC:MONEDAOR", "LOC:MONEDAOR", "@s20", "?Tab:1"),
      prompt("?MNDC:TASA:Prompt", "Tasa :", "?Tab:1"),
      entry("?MNDC:TASA", "MNDC:TASA", "@n-13.2", "Tasa", 0, "?Tab:1"),
      prompt("?MNDC:DESTINO:Prompt", "Moneda Destino :", "?Tab:1"),
      entry("?MNDC:DESTINO", "MNDC:DESTINO", "@s3", "Moneda Destino", 0, "?Tab:1"),
      button("?CallLookup:2", "...", "", "?Tab:1"),
      button("?OK", "&Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "&Cancelar"),
      button("?Help", "A&yuda"),
  };
  return w;
}
