// Kopa2:BrwFCTA: the attachments of one invoice.
#include <kopa2/attachment_list.h>

using namespace kopa2::wd;

// Puts the shared attachmentList() in a window that can also maintain it, with buttons to select,
// insert, change and delete next to the single tab and the close and help buttons.
kopa::WindowDef KOPA2064() {
  WindowDef w{.id = "KOPA2064", .title = "Anexos a Facturas", .resizable = true, .controls = {}};
  w.controls = {
      attachmentList(),
      button("?Select:2", "&Seleccionar"),
      button("?Insert:3", "&Insertar"),
      button("?Change:3", "&Cambiar"),
      button("?Delete:3", "&Borrar"),
      sheet("?CURRENTTAB"),
      tab("?TAB:2", "Anexos a Factura", "?CURRENTTAB"),
      button("?Close", "Salir"),
      button("?Help", "Ayuda"),
  };
  return w;
}
