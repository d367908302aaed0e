// Kopa2:FrmTRDI: one line of a deferral transaction's posting template.
#include <kopa2/dimension_slot_controls.h>

using namespace kopa2::wd;

// Describes the form for one template line of a deferral transaction: posting data on the general
// tab, ten reference slots on the second. The transaction is shown but not editable, and the
// deferral concept is the one field of the general tab marked required. As in KOPA2046, the slots
// and closing buttons are added after the main list is assigned, but here the references tab is
// not given the hidden attribute.
kopa::WindowDef KOPA2062() {
  WindowDef w{.id = "KOPA2062", .title = "Registro de Plantillas para Diferidos", .resizable = true, .controls = {}};
  const std::string t = "?TAB:1";
  // Two kinds of choice are mixed here. The factor type stores codes, and the text "Factor" goes
  // with P, not F. The combo for TRDI:APLICARA has no codes, so its text is the value; the
  // longest, "Contabilidad", has 12 characters and fits the "@s20" picture.
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      show("?TRD:TRANSACCION", "TRD:TRANSACCION", "@s16", t),
      show("?TRD:DESCRIPCION", "TRD:DESCRIPCION", "@s30", t),
      button("?CallLookup", "...", "", t),
      show("?CPD:DESCRIPCION", "CPD:DESCRIPCION", "@s30", t),
      prompt("?TRDI:NTZ:Prompt", "Naturaleza :", t),
      dropList("?TRDI:NTZ", "TRDI:NTZ", "DB|#DB|CR|#CR", "", t),
      prompt("?TRDI:APLICARA:Prompt", "Aplicar a :", t),
      combo("?TRDI:APLICARA", "TRDI:APLICARA", "CxP|CxC|Contabilidad", "@s20", "", t),
      prompt("?TRDI:FACTOR:Prompt", "Factor :", t),
      entry("?TRDI:FACTOR", "TRDI:FACTOR", "@n13.4", "", 0, t),
      prompt("?TRDI:FACTOR:Percent", "%", t),
      check("?TRDI:INDICEDEFAULT", "Defaults de Indices ?", "TRDI:INDICEDEFAULT", "", t),
      prompt("?TRDI:PRIORIDAD:Prompt", "Prioridad :", t),
      spin("?TRDI:PRIORIDAD", "TRDI:PRIORIDAD", "@n-7", "", 0, t),
      prompt("?TRDI:ITEM:Prompt", "Item :", t),
      entry("?TRDI:ITEM", "TRDI:ITEM", "@n-7", "", 0, t),
      prompt("?TRDI:TP_FCT:Prompt", "Tipo de Factor :", t),
      dropList("?TRDI:TP_FCT", "TRDI:TP_FCT", "Ninguno|#N|Factor|#P|Valor|#V", "", t),
      check("?TRDI:IND_GEN", "Generación Automatica ?", "TRDI:IND_GEN", "", t),
      prompt("?TRDI:CPTODFR:Prompt", "Concepto :", t),
      entry("?TRDI:CPTODFR", "TRDI:CPTODFR", "@s16", "", kopa::AttrRequired, t),
      tab("?TAB:2", "Referencias", "?CurrentTab"),
  };
  // The pictures differ from slot to slot, from 4 to 20 characters, whereas KOPA2046 uses "@s20"
  // throughout. The button numbers are also local to this window: "?Button13" is the subgroup here
  // and the cost centre there.
  dimensionSlotControls(w, "?TAB:2", "Ubicación :", "TRDI:UBICACION", "@s16", "?Button6", "LOC:DSCUBICACION");
  dimensionSlotControls(w, "?TAB:2", "Area :", "TRDI:AREA", "@s4", "?Button7", "LOC:DSCAREA");
  dimensionSlotControls(w, "?TAB:2", "Centro de Costo :", "TRDI:CCOSTO", "@s20", "?Button4", "LOC:DSCCCOSTO");
  dimensionSlotControls(w, "?TAB:2", "Departamento :", "TRDI:DPTO", "@s4", "?Button8", "LOC:DSCDPTO");
  dimensionSlotControls(w, "?TAB:2", "Grupo :", "TRDI:GRUPO", "@s12", "?Button12", "LOC:DSCGRUPO");
  dimensionSlotControls(w, "?TAB:2", "SubGrupo :", "TRDI:SUBGRUPO", "@s12", "?Button13", "LOC:DSCSUBGRUPO");
  dimensionSlotControls(w, "?TAB:2", "Proyecto :", "TRDI:PROYECTO", "@s4", "?Button5", "LOC:DSCPROYECTO");
  dimensionSlotControls(w, "?TAB:2", "Sección :", "TRDI:SECCION", "@s4", "?Button10", "LOC:DSCSECCION");
  dimensionSlotControls(w, "?TAB:2", "Sucursal :", "TRDI:SUCURSAL", "@s4", "?Button9", "LOC:DSCSUCURSAL");
  dimensionSlotControls(w, "?TAB:2", "Producto :", "TRDI:PRODUCTO", "@s16", "?Button11", "LOC:DSCPRODUCTO");
  w.controls.push_back(button("?OK", "Aceptar", "", "", kopa::AttrDefault));
  w.controls.push_back(button("?Cancel", "Cancelar"));
  w.controls.push_back(button("?Help", "Ayuda"));
  // The percent sign is a separate prompt, so it has to be tied to the factor entry by name.
  placeWith(w, "?TRDI:FACTOR", {"?TRDI:FACTOR:Percent"});  // the sign after the factor
  return w;
}
