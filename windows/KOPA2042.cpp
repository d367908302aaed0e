// Kopa2:FrmVGSDCDJ: the value one register gives to one variable.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Lays out the form for one value. Variable and register are read-only, so both must be in the
// buffer beforehand, and VGSD:DATO is the one field to type in. It is text, up to 60 characters,
// and LOC:FECHA is a separate date display.
kopa::WindowDef KOPA2042() {
  WindowDef w{.id = "KOPA2042", .title = "Registro de Variables de Articulos"};
  const std::string t = "?TAB1";
  w.controls = {
      sheet("?CURRENTTAB"),
      tab(t, "General", "?CURRENTTAB"),
      prompt("?VGS:IDVARIABLE:PROMPT", "Nombre de Variable :", t),
      entry("?VGSD:IDVARIABLE", "VGSD:IDVARIABLE", "@s20", "", kopa::AttrReadOnly, t),
      show("?VGS:DESCRIPCION", "VGS:DESCRIPCION", "@s45", t),
      prompt("?VGSD:IDENTIFICADOR:PROMPT", "Caja :", t),
      entry("?VGSD:IDENTIFICADOR", "VGSD:IDENTIFICADOR", "@s20", "", kopa::AttrReadOnly, t),
      prompt("?VGS:DATO:PROMPT", "Dato :", t),
      entry("?VGSD:DATO", "VGSD:DATO", "@s60", "", 0, t),
      button("?Button4", "C", "", t),
      show("?LOC:FECHA", "LOC:FECHA", "@d6.", t),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Salir"),
      button("?Help", "Ayuda"),
  };
  // Both prompts are named after VGS and their entries after VGSD, so the pairs are given by hand.
  placeWith(w, "?VGSD:IDVARIABLE", {"?VGS:IDVARIABLE:PROMPT"});
  placeWith(w, "?VGSD:DATO", {"?VGS:DATO:PROMPT"});
  return w;
}
