// Kopa2:FrmCCJ: one billing centre.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Describes the edit form of a billing centre as one flat list: a prompt and an entry for each
// field on a single tab, then the three buttons outside it. The entries pass 0 as their flags, so
// this definition marks no field as required, the centre's code included.
kopa::WindowDef KOPA2049() {
  WindowDef w{.id = "KOPA2049", .title = "Registro Centros de Facturación"};
  const std::string t = "?TAB1";
  // The text pictures set the longest input, for example 5 characters for CCJ:IDCCJ and 25 for the
  // description. The two amounts share the picture "@n-13", which has no decimal places.
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      prompt("?CCJ:IDCCJ:Prompt", "Centro :", t),
      entry("?CCJ:IDCCJ", "CCJ:IDCCJ", "@s5", "", 0, t),
      prompt("?CCJ:DESCRIPCION:Prompt", "Descripción:", t),
      entry("?CCJ:DESCRIPCION", "CCJ:DESCRIPCION", "@s25", "", 0, t),
      prompt("?CCJ:DIRECCION:Prompt", "Dirección:", t),
      entry("?CCJ:DIRECCION", "CCJ:DIRECCION", "@s30", "", 0, t),
      prompt("?CCJ:TELEFONOS:Prompt", "Teléfonos:", t),
      entry("?CCJ:TELEFONOS", "CCJ:TELEFONOS", "@s35", "", 0, t),
      prompt("?CCJ:CIUDAD:Prompt", "Ciudad:", t),
      entry("?CCJ:CIUDAD", "CCJ:CIUDAD", "@s5", "", 0, t),
      prompt("?CCJ:JERARQUIA:Prompt", "Jerarquia:", t),
      entry("?CCJ:JERARQUIA", "CCJ:JERARQUIA", "@s10", "", 0, t),
      prompt("?CCJ:RESPONSABLE:Prompt", "Responsable:", t),
      entry("?CCJ:RESPONSABLE", "CCJ:RESPONSABLE", "@s10", "", 0, t),
      prompt("?CCJ:MONTO_MAX:Prompt", "Monto Máximo :", t),
      entry("?CCJ:MONTO_MAX", "CCJ:MONTO_MAX", "@n-13", "", 0, t),
      prompt("?CCJ:MONTO_MIN:Prompt", "Monto Mínimo :", t),
      entry("?CCJ:MONTO_MIN", "CCJ:MONTO_MIN", "@n-13", "", 0, t),
      button("?OK", "&Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "&Cancelar"),
      button("?Help", "A&yuda"),
  };
  return w;
}
