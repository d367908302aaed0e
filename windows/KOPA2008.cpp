// Kopa2:FrmTRFI: one line of a financial transaction's posting template.
#include <kopa2/windows.h>

using namespace kopa2::wd;

namespace {

// A dimension slot of the references tab: prompt, entry, "..." button and description.
void slot(WindowDef& w, const std::string& caption, const std::string& field, const std::string& button,
          const std::string& description, const std::string& picture = "@s20") {
  // The tab id is repeated here instead of being passed in. It must equal the id of the second tab
  // in KOPA2008, or the slot's controls would name a parent that does not exist.
  const std::string t = "?Tab2";
  // Ids are derived from field names: TRFI:AREA gives "?TRFI:AREA:Prompt" and "?TRFI:AREA", and
  // its description gives "?LOC:DSCAREA". Using one field for two slots would therefore produce
  // duplicate ids.
  w.controls.push_back(prompt("?" + field + ":Prompt", caption, t));
  w.controls.push_back(entry("?" + field, field, picture, "", 0, t));
  // The full name is required because the parameter called button hides the function of that name.
  w.controls.push_back(kopa2::wd::button(button, "...", "", t));
  w.controls.push_back(show("?" + description, description, "@s35", t));
}

}  // namespace

// Builds a two-tab form for a template line. The first tab is written out in full, while the
// second begins as a bare tab control and is filled by eleven calls to slot(), each appending four
// controls in call order. The closing buttons come last and have no parent tab.
kopa::WindowDef KOPA2008() {
  WindowDef w{.id = "KOPA2008", .title = "Registro de Plantillas Financieras", .controls = {}};
  const std::string t = "?Tab1";
  // A list without "#" parts stores the item text itself. Porcentaje in the one-character
  // TRFI:TP_FCT leaves P, so the items of such a list need different first letters.
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      show("?TRF:TRANSACCION", "TRF:TRANSACCION", "@s16", t),
      show("?TRF:DESCRIPCION", "TRF:DESCRIPCION", "@s30", t),
      prompt("?TRFI:IMPUTACION:Prompt", "Imputacion :", t),
      entry("?TRFI:IMPUTACION", "TRFI:IMPUTACION", "@s16", "", 0, t),
      button("?CallLookup", "...", "", t),
      show("?IPF:DESCRIPCION", "IPF:DESCRIPCION", "@s60", t),
      prompt("?TRFI:APLICARA:Prompt", "Aplicar a :", t),
      dropList("?TRFI:APLICARA", "TRFI:APLICARA", "CxP|CxC|Contabilidad|Bancos", "", t),
      prompt("?TRFI:NTZ:Prompt", "Naturaleza :", t),
      dropList("?TRFI:NTZ", "TRFI:NTZ", "DB|CR", "", t),
      show("?LOC:SUMA_RESTA", "LOC:SUMA_RESTA", "@s10", t),
      prompt("?TRFI:PRIORIDAD:Prompt", "Prioridad :", t),
      spin("?TRFI:PRIORIDAD", "TRFI:PRIORIDAD", "@n3", "", 0, t),
      prompt("?TRFI:ITEM:Prompt", "Item :", t),
      entry("?TRFI:ITEM", "TRFI:ITEM", "@n3", "", 0, t),
      // The one-character codes are the items' first letters.
      prompt("?TRFI:TP_FCT:Prompt", "Tipo de Factor :", t),
      dropList("?TRFI:TP_FCT", "TRFI:TP_FCT", "No|Porcentaje|Valor", "", t),
      prompt("?TRFI:FACTOR:Prompt", "Factor :", t),
      entry("?TRFI:FACTOR", "TRFI:FACTOR", "@N13.4", "", 0, t),
      check("?TRFI:IND_GEN", "Generacion Automatica ?", "TRFI:IND_GEN", "", t),
      prompt("?TRFI:TP_IMPT:Prompt", "Tipo de Imputacion :", t),
      dropList("?TRFI:TP_IMPT", "TRFI:TP_IMPT", "Normal|Costo|Interes", "", t),
      prompt("?TRFI:TP_GENC:Prompt", "Generar Costos :", t),
      dropList("?TRFI:TP_GENC", "TRFI:TP_GENC", "Al Final|Proporcional", "", t),
      check("?TRFI:INDICEDEFAULT", "Defaults de Indices ", "TRFI:INDICEDEFAULT", "", t),
      check("?TRFI:IND_DISTRIBUIR", "Maneja Distribución ?", "TRFI:IND_DISTRIBUIR",
            "Si la Plantilla Maneja Proceso de Distribución", t),
      tab("?Tab2", "Referencias por Defecto", "?CurrentTab"),
  };
  // The slots come after the assignment to w.controls, which would have discarded anything
  // appended earlier.
  slot(w, "&Centro Costo :", "TRFI:CCOSTO", "?Button13", "LOC:DSCCCOSTO");
  slot(w, "&Proyecto :", "TRFI:PROYECTO", "?Button7", "LOC:DSCPROYECTO");
  slot(w, "&Ubicación :", "TRFI:UBICACION", "?Button4", "LOC:DSCUBICACION");
  slot(w, "Departamento :", "TRFI:DPTO", "?Button8", "LOC:DSCDPTO");
  slot(w, "Area :", "TRFI:AREA", "?Button15", "LOC:DSCAREA");
  slot(w, "&Producto :", "TRFI:PRODUCTO", "?Button20", "LOC:DSCPRODUCTO");
  slot(w, "Grupo :", "TRFI:GRUPO", "?Button21", "LOC:DSCGRUPO");
  slot(w, "Subgrupo :", "TRFI:SUBGRUPO", "?Button22", "LOC:DSCSUBGRUPO");
  slot(w, "Seccion :", "TRFI:SECCION", "?Button11", "LOC:DSCSECCION");
  slot(w, "Sucursal :", "TRFI:SUCURSAL", "?Button12", "LOC:DSCSUCURSAL");
  // This is the only slot that replaces the default "@s20" picture; it allows one more character.
  slot(w, "Tercero :", "TRFI:IDTERCERO", "?Button16", "LOC:DSCTERCERO", "@s21");
  w.controls.push_back(button("?OK", "&Aceptar", "", "", kopa::AttrDefault));
  w.controls.push_back(button("?Cancel", "&Cancelar"));
  w.controls.push_back(button("?Help", "A&yuda"));
  return w;
}
