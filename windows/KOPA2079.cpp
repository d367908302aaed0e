// Kopa2:SlcDTRIPFR: the dimension definitions that the concept of a template line references.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds a picker over index codes and descriptions. Its two tabs hold no controls of their own,
// and the list, which belongs to neither, is created in place because its size is left as list()
// gives it.
kopa::WindowDef KOPA2079() {
  WindowDef w{.id = "KOPA2079", .title = "Estructura Administrativa", .resizable = true, .controls = {}};
  w.controls = {
      list("?Browse:1", {column("Indice", "DTR:INDICE", "@s20", 80), column("Descripcion", "DTR:DESCRIPCION", "@s40", 80)}),
      button("?Select:2", "&Seleccionar"),
      sheet("?CurrentTab"),
      tab("?Tab:2", "Por Incice", "?CurrentTab"),
      tab("?Tab:3", "Por Descripción", "?CurrentTab"),
      button("?Close", "Salir"),
      button("?Help", "Ayuda"),
  };
  return w;
}
