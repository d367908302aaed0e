// Kopa2:FrmPDRI: one line of a distribution process.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the form for a line: its process and item number, a factor type with its value, and the
// data reference it applies to. A group inside the tab holds the account and the third party. The
// factor type is picked from a fixed list, and its one-letter code is what the list of KOPA2071
// carries in a hidden column.
kopa::WindowDef KOPA2072() {
  WindowDef w{.id = "KOPA2072", .title = "Registro de Distribución por Proceso"};
  const std::string t = "?Tab:1";
  // The group is itself owned by the tab, so controls given g are nested two levels deep, while
  // those given t sit directly on the tab.
  const std::string g = "?Group1";
  // The "..." buttons follow the entries they serve: "?Button4" comes after the data reference,
  // "?CallLookup" after the account and "?CallLookup:2" after the third party.
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      prompt("?PDRI:PROCESO:Prompt", "Proceso :", t),
      entry("?PDRI:PROCESO", "PDRI:PROCESO", "@s20", "Codigo del Proceso", 0, t),
      prompt("?PDRI:ITEM:Prompt", "Item :", t),
      entry("?PDRI:ITEM", "PDRI:ITEM", "@n-7", "Item", 0, t),
      prompt("?PDRI:TP_FACTOR:Prompt", "Tipo de Factor :", t),
      // Each item stores its first letter: "P", "V", "N".
      dropList("?PDRI:TP_FACTOR", "PDRI:TP_FACTOR", "Porcentaje|Valor|No",
               "Tipo de Factor P - Porcentaje, V - Valor, N - No Maneja", t),
      prompt("?PDRI:VALOR:Prompt", "Valor :", t),
      entry("?PDRI:VALOR", "PDRI:VALOR", "@n18.6", "Valor Numerico ó Factor", 0, t),
      prompt("?PDRI:DATO:Prompt", "Dato :", t),
      entry("?PDRI:DATO", "PDRI:DATO", "@s20", "Codigo de la Referencia", 0, t),
      button("?Button4", "...", "", t),
      group(g, "Otros Parametros", t),
      prompt("?PDRI:CUENTA:Prompt", "Cuenta :", g),
      entry("?PDRI:CUENTA", "PDRI:CUENTA", "@s30", "Código de la Cuenta Contable", 0, g),
      button("?CallLookup", "...", "", g),
      prompt("?PDRI:IDTERCERO:Prompt", "Tercero :", g),
      entry("?PDRI:IDTERCERO", "PDRI:IDTERCERO", "@s20", "Código del Proveedor", 0, g),
      button("?CallLookup:2", "...", "", g),
      button("?OK", "Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "Cancelar"),
      button("?Help", "Ayuda"),
  };
  return w;
}
