// Kopa2:BrwCCJ: the billing centres, also the billing-centre lookup of the register form.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Describes a browse that serves both for upkeep and, through its select button, as a lookup. It
// lists four fields of a centre; the telephones, hierarchy, person responsible and amount limits
// appear only on the edit form, KOPA2049.
kopa::WindowDef KOPA2050() {
  WindowDef w{.id = "KOPA2050", .title = "Centros de Facturacion"};
  w.controls = {
      list("?Browse:1",
           {column("Centro", "CCJ:IDCCJ", "@s5", 28), column("Descripción", "CCJ:DESCRIPCION", "@s25", 100),
            column("Dirección", "CCJ:DIRECCION", "@s30", 120), column("Ciudad", "CCJ:CIUDAD", "@s5", 28)}),
      button("?Insert:2", "&Insertar"),
      button("?Change:2", "Ca&mbiar"),
      button("?Delete:2", "&Borrar"),
      sheet("?CurrentTab"),
      tab("?Tab:1", "Centros de Facturación  ", "?CurrentTab"),
      button("?Select", "&Seleccionar"),
      button("?Close", "Salir"),
      button("?Help", "A&yuda"),
  };
  return w;
}
