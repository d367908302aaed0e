// Kopa2:FrmBCO: one bank with its transfer-file layout and its ACH identification. The layout
// list here is a placeholder: the form loads the bank formats when it opens.
#include <kopa2/windows.h>

using namespace kopa2::wd;

kopa::WindowDef KOPA2018() {
  WindowDef w{.id = "KOPA2018", .title = "Registro de Bancos"};
  w.controls = {
      sheet("?CurrentTab"),
      tab("?Tab1", "General", "?CurrentTab"),
      prompt("?BCO:BANCO:Prompt", "Banco :", "?Tab1"),
      prompt("?BCO:DESCRIPCION:Prompt", "Descripcion :", "?Tab1"),
      prompt("?BCO:DLL_GEN:Prompt", "Transferencia  :", "?Tab1"),
      dropList("?BCO:DLL_GEN", "BCO:DLL_GEN", "1 BANCO DE BOGOTA|#1|2 BANCO POPULAR|#2", "Proceso de Enlace", "?Tab1"),
      prompt("?BCO:CDGACH:Prompt", "Codigo ACH :", "?Tab1"),
      entry("?BCO:CDGACH", "BCO:CDGACH", "@s20", "Identificación del Banco en la Red ACH", 0, "?Tab1"),
      button("?OK", "&Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "&Cancelar"),
      button("?Help", "A&yuda"),
      entry("?BCO:BANCO", "BCO:BANCO", "@s2", "Código del Banco", 0, "?Tab1"),
      entry("?BCO:DESCRIPCION", "BCO:DESCRIPCION", "@s30", "Descripción o Nombre del Banco", 0, "?Tab1"),
  };
  return w;
}
