// Kopa2:FrmJTFJ: one invoice type.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Lays out the invoice type form, where type, description and voucher are required and the prefix
// is not.
kopa::WindowDef KOPA2039() {
  // Designated initializers must follow the order in which the members are declared, so resizable
  // has to stay before controls.
  WindowDef w{.id = "KOPA2039", .title = "Registro Tipos de Facturas", .resizable = true, .controls = {}};
  const std::string t = "?TAB:1";
  // In both drop lists the text after # is the stored value, and the same letter means different
  // things: C is the system's numbering in JTFJ:TIPOCNS but accounts receivable in JTFJ:APLICA_A.
  // Choosing "J-Caja" stores J.
  w.controls = {
      sheet("?CURRENTTAB"),
      tab(t, "General", "?CURRENTTAB"),
      prompt("?JTFJ:TIPO_FAC:PROMPT", "Tipos de Factura :", t),
      entry("?JTFJ:TIPO_FAC", "JTFJ:TIPO_FAC", "@s20", "", kopa::AttrRequired, t),
      prompt("?JTFJ:DESCRIPCION:PROMPT", "Descripcion:", t),
      entry("?JTFJ:DESCRIPCION", "JTFJ:DESCRIPCION", "@s45", "", kopa::AttrRequired, t),
      prompt("?JTFJ:TIPOCNS:PROMPT", "Tipo de Consecutivo :", t),
      dropList("?JTFJ:TIPOCNS", "JTFJ:TIPOCNS", "Consecutivo del Sistema|#C|Forma de Pago|#F", "TIPO DE CONSECUTIVO", t),
      prompt("?JTFJ:APLICA_A:PROMPT", "Aplica a :", t),
      dropList("?JTFJ:APLICA_A", "JTFJ:APLICA_A", "J-Caja|#J|C-Cuentas x Cobrar|#C",
               "Indica si al momento de Contabilizar se Contabiliza en Caja ó CxC", t),
      entry("?JTFJ:COMPROBANTE", "JTFJ:COMPROBANTE", "@s20", "", kopa::AttrRequired, t),
      button("?CallLookup:2", "...", "", t),
      show("?CBT:DESCRIPCION", "CBT:DESCRIPCION", "@s45", t),
      prompt("?JTFJ:COMPROBANTE:PROMPT", "Comprobante Contable :", t),
      prompt("?JTFJ:PREFIJO:PROMPT", "Prefijo :", t),
      entry("?JTFJ:PREFIJO", "JTFJ:PREFIJO", "@s40", "Prefijo", kopa::AttrUpper, t),
      button("?CallLookup", "...", "", t),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Cancelar"),
      button("?Help", "Ayuda"),
  };
  return w;
}
