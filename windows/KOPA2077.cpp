// Kopa2:SlcCnv: the agreements, to pick one.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds a picker for agreements with two tabs, one locating by code and the other by description.
// The list and the select button belong to neither tab, so they serve both.
kopa::WindowDef KOPA2077() {
  WindowDef w{.id = "KOPA2077", .title = "Selecion de Convenios", .controls = {}};
  // The two dates share the heading "Vigencia" and must stay adjacent to read as one period, "Del"
  // to "Al".
  ControlDef agreements = list("?BROWSE:1", {
      column("Convenio", "CNV:CONVENIO", "@s12", 52),
      column("Descripción", "CNV:DESCRIPCION", "@s30", 120),
      column("Del", "CNV:FECHA_INI", "@d6.", 44, false, "Vigencia"),
      column("Al", "CNV:FECHA_FIN", "@d6.", 44, false, "Vigencia"),
      column("Estrucutura", "CNV:INDICETRC", "@s20", 80),
      column("Política de Facturación", "CNV:POLITICA", "@s8", 36),
      column("Formato", "CNV:FORMATO", "@s8", 36),
      column("Politica de Tesoreria", "CNV:PLTFCT", "@s9", 40),
  });
  agreements.w = 320;
  agreements.h = 120;
  w.controls = {
      agreements,
      button("?SELECT:2", "&Seleccionar"),
      sheet("?CURRENTTAB"),
      tab("?TAB:2", "Por Convenio", "?CURRENTTAB"),
      text("?STRING1", "Convenio : ", "?TAB:2"),
      entry("?CNV:CONVENIO", "CNV:CONVENIO", "@s12", "", 0, "?TAB:2"),
      tab("?TAB:3", "Por Descripcion", "?CURRENTTAB"),
      entry("?CNV:DESCRIPCION", "CNV:DESCRIPCION", "@s30", "", 0, "?TAB:3"),
      text("?STRING2", "Decripción :", "?TAB:3"),
      button("?CLOSE", "Salir"),
      button("?HELP", "Ayuda"),
  };
  // The captions are plain texts with names unrelated to their entries, and "?STRING2" even comes
  // after its entry in the list, so each is tied to its field explicitly.
  placeWith(w, "?CNV:CONVENIO", {"?STRING1"});
  placeWith(w, "?CNV:DESCRIPCION", {"?STRING2"});
  return w;
}
