// Kopa2:FrmJFP: one payment form of the register in hand, with its discount, prefix and invoice
// type.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Lays out the payment form on one tab, with three lookups for the payment form, the prefix and
// the invoice type. The register code and the descriptions are only shown. Nothing here ties
// ?JFP:INDTIPO_FAC to the invoice type entry, so enabling one by the other is left to the code
// that runs the window.
kopa::WindowDef KOPA2038() {
  WindowDef w{.id = "KOPA2038", .title = "Ingreso Forma de Pago"};
  const std::string t = "?TAB1";
  w.controls = {
      sheet("?CURRENTTAB"),
      tab(t, "General", "?CURRENTTAB"),
      show("?CDJ:DESCRIPCION", "CDJ:DESCRIPCION", "@s30", t),
      prompt("?JFP:FORMAPAGO:PROMPT", "Forma de Pago:", t),
      entry("?JFP:FORMAPAGO", "JFP:FORMAPAGO", "@s16", "", 0, t),
      button("?CallLookup", "...", "", t),
      check("?JFP:TPPAGO", "Es un descuento ?", "JFP:TPPAGO", "", t),
      prompt("?JFP:INDCALCULO:PROMPT", "Calculado :", t),
      dropList("?JFP:INDCALCULO", "JFP:INDCALCULO", "Calculado|Indicado|No Aplica", "", t),
      prompt("?JFP:PREFIJO:PROMPT", "Prefijo para Consecutivos :", t),
      entry("?JFP:PREFIJO", "JFP:PREFIJO", "@s40", "", 0, t),
      button("?CallLookup:2", "...", "", t),
      check("?JFP:INDTIPO_FAC", "Maneja Tipo de Factura ?", "JFP:INDTIPO_FAC", "", t),
      prompt("?JFP:TIPO_FAC:PROMPT", "Tipo de Factura :", t),
      entry("?JFP:TIPO_FAC", "JFP:TIPO_FAC", "@s20", "", 0, t),
      button("?CallLookup:3", "...", "", t),
      show("?JTFJ:DESCRIPCION", "JTFJ:DESCRIPCION", "@s45", t),
      show("?JFP:CAJA", "JFP:CAJA", "@s4", t),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Cancelar"),
      button("?Help", "Ayuda"),
  };
  return w;
}
