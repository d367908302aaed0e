// Kopa2:FrmTRD: one deferral transaction.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Describes the edit form of a deferral transaction, with a code, a description and an accounting
// policy that are all marked required. The description accepts up to 60 characters, while the
// browse KOPA2058 lists it with a 30-character picture, so a longer text is only seen whole here.
kopa::WindowDef KOPA2057() {
  WindowDef w{.id = "KOPA2057", .title = "Registro de Transacciones de Diferidos", .resizable = true, .controls = {}};
  const std::string t = "?Tab:1";
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      prompt("?TRD:TRANSACCION:Prompt", "Transacción :", t),
      entry("?TRD:TRANSACCION", "TRD:TRANSACCION", "@s16", "", kopa::AttrRequired, t),
      prompt("?TRD:DESCRIPCION:Prompt", "Descripción :", t),
      entry("?TRD:DESCRIPCION", "TRD:DESCRIPCION", "@s60", "", kopa::AttrRequired, t),
      button("?CallLookup", "...", "", t),
      prompt("?TRD:POLCONTABLE:Prompt", "Politica Contable :", t),
      entry("?TRD:POLCONTABLE", "TRD:POLCONTABLE", "@s16", "", kopa::AttrRequired, t),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Cancelar"),
      button("?Help", "Ayuda"),
  };
  return w;
}
