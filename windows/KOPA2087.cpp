// Kopa2:FrmBCOA: one ACH code of a bank for a reference bank.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the form for one ACH code, with the bank shown read-only and the reference bank open to
// typing, beside a "..." button.
kopa::WindowDef KOPA2087() {
  WindowDef w{.id = "KOPA2087", .title = "Registro de Codigos ACH"};
  // Parents are matched by name, so "?Tab:1" must be spelled alike throughout; the three closing
  // buttons name no parent and stay outside the tab.
  w.controls = {
      sheet("?CurrentTab"),
      tab("?Tab:1", "General", "?CurrentTab"),
      prompt("?BCOA:BANCO:Prompt", "Banco :", "?Tab:1"),
      entry("?BCOA:BANCO", "BCOA:BANCO", "@s2", "", kopa::AttrReadOnly, "?Tab:1"),
      prompt("?BCOA:BANCO_REF:Prompt", "Banco de Referencia :", "?Tab:1"),
      entry("?BCOA:BANCO_REF", "BCOA:BANCO_REF", "@s2", "", 0, "?Tab:1"),
      button("?CallLookup", "...", "", "?Tab:1"),
      prompt("?BCOA:CDGACH:Prompt", "Identificación ACH :", "?Tab:1"),
      entry("?BCOA:CDGACH", "BCOA:CDGACH", "@s20", "Identificación del Banco en la Red ACH", 0, "?Tab:1"),
      button("?OK", "&Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "&Cancelar"),
      button("?Help", "A&yuda"),
  };
  return w;
}
