// Kopa2:FrmCPJ: one cash concept, with the default values of its reference dimensions.
#include <kopa2/dimension_slot_controls.h>

using namespace kopa2::wd;

// Builds the edit window of a cash concept in three steps: a fixed list of controls for the
// general tab, nine reference slots for the second tab, and the closing buttons. A control belongs
// to a tab only by repeating the tab's name, so those strings have to match exactly. The steps
// cannot be reordered freely, because the assignment to w.controls replaces whatever the window
// held before and the hidden attribute goes to whichever control is last in that list.
kopa::WindowDef KOPA2046() {
  WindowDef w{.id = "KOPA2046", .title = "Registro de Conceptos de Caja", .resizable = true, .controls = {}};
  const std::string t = "?TAB:1";
  // The references tab has to stay the last entry: the hidden attribute is set through back(), so
  // a control added behind it would be hidden in its place. In the choice strings a text is
  // followed by its # code, as in "Fijo|#F|Definido|#D|Calculado|#C", which pairs three texts with
  // the codes F, D and C.
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      prompt("?CPJ:CPTCDJ:Prompt", "Concepto :", t),
      entry("?CPJ:CPTCDJ", "CPJ:CPTCDJ", "@s16", "", 0, t),
      prompt("?CPJ:DESCRIPCION:Prompt", "Descripcion:", t),
      entry("?CPJ:DESCRIPCION", "CPJ:DESCRIPCION", "@s50", "", 0, t),
      prompt("?CPJ:REQFPAGO:Prompt", "Requiere Forma Pago :", t),
      dropList("?CPJ:REQFPAGO", "CPJ:REQFPAGO", "No Aplica|#N|Fija|#F|Ingreso CxC|#I|Definida|#D", "", t),
      prompt("?CPJ:FORMAPAGO:Prompt", "Forma de Pago :", t),
      entry("?CPJ:FORMAPAGO", "CPJ:FORMAPAGO", "@s16", "", 0, t),
      button("?CallLookup", "...", "", t),
      prompt("?CPJ:TPCONCEPTO:Prompt", "Tipo Concepto :", t),
      dropList("?CPJ:TPCONCEPTO", "CPJ:TPCONCEPTO", "Normal|#N|Impuesto|#I|Propina|#P|Hospedaje|#H", "", t),
      prompt("?CPJ:NTZ:Prompt", "Naturaleza :", t),
      dropList("?CPJ:NTZ", "CPJ:NTZ", "DB|#DB|CR|#CR|NO|#NO", "Naturaleza Contable", t),
      prompt("?CPJ:TPVALOR:Prompt", "Tipo de Valor :", t),
      dropList("?CPJ:TPVALOR", "CPJ:TPVALOR", "Fijo|#F|Definido|#D|Calculado|#C", "", t),
      prompt("?CPJ:VALOR:Prompt", "Valor :", t),
      entry("?CPJ:VALOR", "CPJ:VALOR", "@n15.2", "", 0, t),
      prompt("?CPJ:POLCONTABLE:Prompt", "Politica :", t),
      entry("?CPJ:POLCONTABLE", "CPJ:POLCONTABLE", "@s16", "", 0, t),
      button("?CallLookup:2", "...", "", t),
      prompt("?CPJ:IVA:Prompt", "Iva :", t),
      entry("?CPJ:IVA", "CPJ:IVA", "@s16", "% de iva", 0, t),
      button("?CallLookup:3", "...", "", t),
      check("?CPJ:IND_ANTICIPO", "Maneja Anticipo ?", "CPJ:IND_ANTICIPO", "Si es un Anticipo", t),
      prompt("?CPJ:IMPUTACION:Prompt", "Anticipo :", t),
      entry("?CPJ:IMPUTACION", "CPJ:IMPUTACION", "@s16", "", 0, t),
      button("?CallLookup:4", "...", "", t),
      prompt("?CPJ:IPF_FACTURACION:Prompt", "Imputación para CxC :", t),
      entry("?CPJ:IPF_FACTURACION", "CPJ:IPF_FACTURACION", "@s16", "", 0, t),
      button("?CallLookup:5", "...", "", t),
      check("?CPJ:IND_REF", "Maneja otras Referencias ?", "CPJ:IND_REF", "", t),
      check("?CPJ:IND_REINTEGRO", "Maneja Reintegro de Dinero ?", "CPJ:IND_REINTEGRO",
            "Si el Concepto de Caja es un Reintegro", t),
      check("?CPJ:INDICEDEFAULT", "Referencias por Defecto ?", "CPJ:INDICEDEFAULT", "Defaults de Indices", t),
      tab("?TAB2", "Referencias", "?CurrentTab"),
  };
  // The references tab opens hidden; its slots as designed: enabled, no dimension bound.
  w.controls.back().attrs |= kopa::AttrHidden;
  // Must equal the name given to the second tab above. That name has no colon, unlike "?TAB:1" of
  // the general tab.
  const std::string r = "?TAB2";
  // The slot calls have to follow the assignment of w.controls, which would discard controls added
  // earlier. Each call pairs one CPJ field with its own button and with the LOC field for its
  // description, so a new slot needs a button name not yet used in this window.
  dimensionSlotControls(w, r, "&Centro Costo :", "CPJ:CCOSTO", "@s20", "?Button13", "LOC:DSCCCOSTO");
  dimensionSlotControls(w, r, "&Proyecto :", "CPJ:PROYECTO", "@s20", "?Button7", "LOC:DSCPROYECTO");
  dimensionSlotControls(w, r, "&Ubicación :", "CPJ:UBICACION", "@s20", "?Button19", "LOC:DSCUBICACION");
  dimensionSlotControls(w, r, "Departamento :", "CPJ:DPTO", "@s20", "?Button40", "LOC:DSCDPTO");
  dimensionSlotControls(w, r, "Area :", "CPJ:AREA", "@s20", "?Button15", "LOC:DSCAREA");
  dimensionSlotControls(w, r, "Grupo :", "CPJ:GRUPO", "@s20", "?Button21", "LOC:DSCGRUPO");
  dimensionSlotControls(w, r, "Subgrupo :", "CPJ:SUBGRUPO", "@s20", "?Button22", "LOC:DSCSUBGRUPO");
  dimensionSlotControls(w, r, "Seccion :", "CPJ:SECCION", "@s20", "?Button11", "LOC:DSCSECCION");
  dimensionSlotControls(w, r, "Sucursal :", "CPJ:SUCURSAL", "@s20", "?Button12", "LOC:DSCSUCURSAL");
  // These buttons pass no tab name, so they belong to the window and not to either tab.
  w.controls.push_back(button("?OK", "Aceptar", "", "", kopa::AttrDefault));
  w.controls.push_back(button("?Cancel", "Cancelar"));
  w.controls.push_back(button("?Help", "Ayuda"));
  return w;
}
