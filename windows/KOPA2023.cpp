// Kopa2:FrmTDR: one collection type.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Lays out the collection type form, then pairs two entries with their prompts. The class is
// picked from a fixed list, and the prefix is the one entry flagged as required, combined with
// upper case by a bitwise OR.
kopa::WindowDef KOPA2023() {
  WindowDef w{.id = "KOPA2023", .title = "Registro de Tipos de Recaudo"};
  const std::string t = "?TAB1";
  w.controls = {
      sheet("?CURRENTTAB"),
      tab(t, "General", "?CURRENTTAB"),
      prompt("?TDR:CLASE:PROMPT", "Clase :", t),
      // Each item stores its first letter: "C", "P".
      dropList("?TDR:CLASE", "TDR:CLASE", "Cobrar|Pagar", "Clase de Compromiso (Cobro ó Pago)", t),
      prompt("?TDC:TIPO:PROMPT", "Tipo Recaudo :", t),
      entry("?TDR:TIPO", "TDR:TIPO", "@s2", "", 0, t),
      prompt("?TDC:DESCRIPCION:PROMPT", "&Descripcion :", t),
      entry("?TDR:DESCRIPCION", "TDR:DESCRIPCION", "@s30", "", 0, t),
      prompt("?TDR:FMTO_CIG:PROMPT", "Formto de Ordenes :", t),
      entry("?TDR:FMTO_CIG", "TDR:FMTO_CIG", "@s8", "Formato de Orden de Compra", kopa::AttrUpper, t),
      button("?CallLookup", "...", "", t),
      check("?TDR:INDCNSAUTO", "Consecutivo Automatico", "TDR:INDCNSAUTO", "", t),
      button("?CallLookup:2", "...", "", t),
      prompt("?TDR:PREFIJO:PROMPT", "Prefijo para Consecutivos :", t),
      entry("?TDR:PREFIJO", "TDR:PREFIJO", "@s40", "Prefijo", kopa::AttrRequired | kopa::AttrUpper, t),
      button("?OK", "&Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "&Cancelar"),
      button("?Help", "A&yuda"),
  };
  // These two prompts carry the prefix TDC while their entries carry TDR, so the ids alone do not
  // show the pairs and they are named here. The call has to follow the assignment to w.controls,
  // which puts both ids in the window.
  placeWith(w, "?TDR:TIPO", {"?TDC:TIPO:PROMPT"});
  placeWith(w, "?TDR:DESCRIPCION", {"?TDC:DESCRIPCION:PROMPT"});
  return w;
}
