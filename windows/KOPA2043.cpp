// Kopa2:BrwVGSDCDJ: the values of the register in hand for the variables of registers.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the browse of values, with the variable's description taken from VGS.
kopa::WindowDef KOPA2043() {
  WindowDef w{.id = "KOPA2043", .title = "Variables de Cajas"};
  const std::string t = "?TAB1";
  // Two columns have the heading "Dato" and the same picture and width, but the first is bound to
  // LOC:DATO and the second to the stored VGSD:DATO. Only the field name tells them apart.
  w.controls = {
      list("?BROWSE:1",
           {column("Caja", "VGSD:IDENTIFICADOR", "@s20", 40), column("Nombre de Variable", "VGSD:IDVARIABLE", "@s20", 80),
            column("Descripción", "VGS:DESCRIPCION", "@s45", 160), column("Dato", "LOC:DATO", "@s60", 120),
            column("Dato", "VGSD:DATO", "@s60", 120), carried("VGSD:USO"), carried("VGSD:COMPLEMENTO")}),
      button("?Select:2", "&Seleccionar"),
      button("?Insert:3", "&Insertar"),
      button("?Change:3", "&Cambiar"),
      button("?Delete:3", "&Borrar"),
      sheet("?CURRENTTAB"),
      tab(t, "Por Nombres de Variables", "?CURRENTTAB"),
      prompt("?VGS:IDVARIABLE:PROMPT", "Nombre de Variable :", t),
      entry("?VGSD:IDVARIABLE", "VGSD:IDVARIABLE", "@s20", "", 0, t),
      button("?Close", "Salir"),
      button("?Help", "Ayuda"),
  };
  // The prompt is named VGS and the entry VGSD, so the pair is stated here.
  placeWith(w, "?VGSD:IDVARIABLE", {"?VGS:IDVARIABLE:PROMPT"});
  return w;
}
