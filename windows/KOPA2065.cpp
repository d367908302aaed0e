// Kopa2:SlcFCTA: picks an attachment of one invoice.
#include <kopa2/attachment_list.h>

using namespace kopa2::wd;

// Shows the same attachmentList() as KOPA2064 but for choosing only: it has a select button and
// none to insert, change or delete.
kopa::WindowDef KOPA2065() {
  WindowDef w{.id = "KOPA2065", .title = "Anexos a Facturas", .resizable = true, .controls = {}};
  w.controls = {
      attachmentList(),
      button("?Select:2", "&Seleccionar"),
      sheet("?CURRENTTAB"),
      tab("?TAB:2", "Anexos a Factura", "?CURRENTTAB"),
      button("?Close", "Salir"),
      button("?Help", "Ayuda"),
  };
  return w;
}
