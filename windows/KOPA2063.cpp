// Kopa2:FrmFCTA: the text of one invoice attachment.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the entry form for the attachment text: one 255-character box on a single tab, closed by
// "?OK", the default button, or "?Cancel".
kopa::WindowDef KOPA2063() {
  WindowDef w{.id = "KOPA2063", .title = "Registro Anexos a Factura", .resizable = true, .controls = {}};
  ControlDef text = textBox("?FCTA:ANEXO", "FCTA:ANEXO", "@s255", "Anexo", "?TAB:1");
  // The size is set before the list below copies the box.
  text.w = 300;
  text.h = 90;
  w.controls = {
      sheet("?CURRENTTAB"),
      tab("?TAB:1", "Anexo", "?CURRENTTAB"),
      text,
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Cancelar"),
      button("?Help", "Ayuda"),
  };
  return w;
}
