// Kopa2:FrmCDHCDJ: one non-working day of the register in hand.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Lays out the form for one date of one register. The register code is read-only and its
// description is only shown, which leaves the date as the one field the user can edit.
kopa::WindowDef KOPA2025() {
  WindowDef w{.id = "KOPA2025", .title = "Días NO Hábiles por Caja"};
  const std::string t = "?TAB1";
  w.controls = {
      sheet("?CURRENTTAB"),
      tab(t, "General", "?CURRENTTAB"),
      show("?CDJ:DESCRIPCION", "CDJ:DESCRIPCION", "@s30", t),
      prompt("?CDH:PUNTO_V:PROMPT", "Caja :", t),
      entry("?CDH:CAJA", "CDH:CAJA", "@s4", "", kopa::AttrReadOnly, t),
      prompt("?CDH:FECHA:PROMPT", "Fecha No Hábil :", t),
      entry("?CDH:FECHA", "CDH:FECHA", "@D6.", "", 0, t),
      button("?Button4", "C", "", t),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Cancelar"),
      button("?Help", "Ayuda"),
  };
  // The prompt's id says PUNTO_V while the entry's says CAJA, so this pair is named explicitly.
  placeWith(w, "?CDH:CAJA", {"?CDH:PUNTO_V:PROMPT"});
  return w;
}
