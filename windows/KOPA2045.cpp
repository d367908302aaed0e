// Kopa2:FrmCDJ: one cash register, its settings over seven tabs.
#include <kopa2/dimension_slot_controls.h>

using namespace kopa2::wd;

namespace {

// The short names keep the long control table readable. The unnamed namespace keeps them local, so
// another source file can use the same names without a clash.
constexpr unsigned Required = kopa::AttrRequired;
// The two flags are separate bits: CDJ:CAJA and CDJ:MONEDA take Required | Upper, while entries
// such as CDJ:BODEGA take Upper alone and may stay empty.
constexpr unsigned Upper = kopa::AttrUpper;

}  // namespace

// Builds the register form in three stages that all add to the same w.controls: the first five
// tabs, then six dimension slots on the fifth, then the last two tabs and the closing buttons. The
// stages have to run in this order, because the first assigns the whole vector and would discard
// anything added earlier. Controls find their page through the parent id they pass, so a wrong id
// would put a field on another page without any compile error.
kopa::WindowDef KOPA2045() {
  WindowDef w{.id = "KOPA2045", .title = "Registro de Caja", .controls = {}};
  // Each name is used twice, as the id of the tab and as the parent of its controls, so the two
  // cannot drift apart. The numbers do not follow the order of the pages: the sequence is ?TAB1,
  // ?TAB5, ?TAB4, ?TAB3, ?TAB8, ?TAB7, ?TAB6.
  const std::string general = "?TAB1", products = "?TAB5", amounts = "?TAB4", transactions = "?TAB3",
                    references = "?TAB8", others = "?TAB7", health = "?TAB6";
  // The limits on the amounts page name ?GROUP1 as parent, and the group in turn names the page.
  // In the drop lists the stored value follows the #, usually one letter, but ?CDJ:IND_BALANCEO
  // stores the whole label: picking the first item gives "1-Al Registro", not "1". Code that tests
  // this field has to allow for that. Lookup numbers follow no page order either, for instance :9
  // comes before :8, so go by the neighbouring entry.
  w.controls = {
      sheet("?CURRENTTAB"),
      tab(general, "General", "?CURRENTTAB"),
      prompt("?CDJ:CAJA:Prompt", "Caja :", general),
      entry("?CDJ:CAJA", "CDJ:CAJA", "@s4", "", Required | Upper, general),
      check("?CDJ:CDJMAYOR", "Es Caja MAYOR ?", "CDJ:CDJMAYOR", "", general),
      prompt("?CDJ:DESCRIPCION:Prompt", "Descripcion :", general),
      entry("?CDJ:DESCRIPCION", "CDJ:DESCRIPCION", "@s40", "", Upper, general),
      prompt("?CDJ:CLASE_FAC:Prompt", "Clase de Facturas :", general),
      dropList("?CDJ:CLASE_FAC", "CDJ:CLASE_FAC", "C-Ingreso|#C|P-Egreso|#P|Definida|#D", "", general),
      prompt("?CDJ:IDCCJ:Prompt", "Centro de Facturacion :", general),
      entry("?CDJ:IDCCJ", "CDJ:IDCCJ", "@s5", "", 0, general),
      button("?CallLookup", "...", "", general),
      prompt("?CDJ:TABLA:Prompt", "Tipo de Tercero :", general),
      dropList("?CDJ:TABLA", "CDJ:TABLA", "Maestro Pacientes|#M|Empleadores|#E|Terceros|#T|Definido|#D|No|#N",
               "Tabla en la que debo buscar el proveedor", general),
      prompt("?CDJ:MONEDA:Prompt", "Moneda :", general),
      entry("?CDJ:MONEDA", "CDJ:MONEDA", "@s3", "", Required | Upper, general),
      button("?CallLookup:2", "...", "", general),
      check("?CDJ:INDCTLTURNO", "Controla Turnos ?", "CDJ:INDCTLTURNO", "", general),

      tab(products, "De los Productos", "?CURRENTTAB"),
      prompt("?CDJ:TIPO_P:Prompt", "Tipo de productos :", products),
      dropList("?CDJ:TIPO_P", "CDJ:TIPO_P", "Articulos|#A|Conceptos|#C|Definido|#D", "", products),
      check("?CDJ:IND_ITEMS", "Facturas con Items", "CDJ:IND_ITEMS", "", products),
      prompt("?CDJ:BODEGA:Prompt", "Bodega :", products),
      entry("?CDJ:BODEGA", "CDJ:BODEGA", "@s2", "", Upper, products),
      button("?CallLookup:3", "...", "", products),
      prompt("?CDJ:IND_BALANCEO:Prompt", "Balanceo de Articulos :", products),
      dropList("?CDJ:IND_BALANCEO", "CDJ:IND_BALANCEO",
               "1-Al Registro|#1-Al Registro|2-Al Aplicar|#2-Al Aplicar|3-Al Cierre|#3-Al Cierre|0-No|#0-No",
               "1- Al Registro, cada vez que se registra un articulo.|2- Al Aplicar, cada vez que se cancele una "
               "factura.|3- Al Cierre, cuando se cierre la caja.|0- No, en ningun momento",
               products),
      prompt("?CDJ:TIPOLISTAV:Prompt", "Tipo de Lista Ventas :", products),
      dropList("?CDJ:TIPOLISTAV", "CDJ:TIPOLISTAV", "Fija|#F|Producto|#P", "", products),
      prompt("?CDJ:LISTAV:Prompt", "Lista de Precios Ventas :", products),
      entry("?CDJ:LISTAV", "CDJ:LISTAV", "@n2", "", 0, products),
      button("?CallLookup:6", "...", "", products),
      prompt("?CDJ:TIPOLISTAC:Prompt", "Tipo de Lista Compras :", products),
      dropList("?CDJ:TIPOLISTAC", "CDJ:TIPOLISTAC", "Fija|#F|Producto|#P", "", products),
      prompt("?CDJ:LISTAC:Prompt", "Lista de Precios Compra :", products),
      entry("?CDJ:LISTAC", "CDJ:LISTAC", "@n2", "", 0, products),
      button("?CallLookup:7", "...", "", products),

      tab(amounts, "De los Montos", "?CURRENTTAB"),
      prompt("?CDJ:TIMER:Prompt", "Tiempo de Refresco :", amounts),
      entry("?CDJ:TIMER", "CDJ:TIMER", "@n2", "", 0, amounts),
      check("?CDJ:IND_BORRAR", "Borrar Facturas al Cierre ?", "CDJ:IND_BORRAR", "", amounts),
      group("?GROUP1", "Montos de Control ", amounts),
      prompt("?CDJ:MONT_MAX:Prompt", "Máximo :", "?GROUP1"),
      entry("?CDJ:MONT_MAX", "CDJ:MONT_MAX", "@n-13.2", "", 0, "?GROUP1"),
      prompt("?CDJ:MONT_MIN:Prompt", "Mínimo :", "?GROUP1"),
      entry("?CDJ:MONT_MIN", "CDJ:MONT_MIN", "@n-13.2", "", 0, "?GROUP1"),
      prompt("?CDJ:MONT_REM:Prompt", "Maximo Reembolso :", "?GROUP1"),
      entry("?CDJ:MONT_REM", "CDJ:MONT_REM", "@n-13.2", "", 0, "?GROUP1"),
      prompt("?CDJ:MONT_FOFI:Prompt", "Fondo Fijo (FOFI) :", "?GROUP1"),
      entry("?CDJ:MONT_FOFI", "CDJ:MONT_FOFI", "@n-13.2", "", 0, "?GROUP1"),
      entry("?CDJ:CPTFOFI", "CDJ:CPTFOFI", "@s16", "", 0, "?GROUP1"),
      button("?CallLookup:9", "...", "", "?GROUP1"),
      prompt("?CDJ:CPTFOFI:Prompt", "Concepto del FOFI :", "?GROUP1"),

      tab(transactions, "De la Transacciones", "?CURRENTTAB"),
      prompt("?CDJ:CUENTA:Prompt", "Cuenta Contable :", transactions),
      entry("?CDJ:CUENTA", "CDJ:CUENTA", "@s16", "", Upper, transactions),
      button("?CallLookup:8", "...", "", transactions),
      prompt("?CDJ:TRANSS:Prompt", "Transacción De Salida :", transactions),
      entry("?CDJ:TRANSS", "CDJ:TRANSS", "@s2", "", Upper, transactions),
      button("?CallLookup:4", "...", "", transactions),
      prompt("?CDJ:TRANSE:Prompt", "Transacción de Entrada :", transactions),
      entry("?CDJ:TRANSE", "CDJ:TRANSE", "@s2", "", Upper, transactions),
      button("?CallLookup:5", "...", "", transactions),
      prompt("?CDJ:TIPOFCT:Prompt", "Tipo de Facturas :", transactions),
      entry("?CDJ:TIPOFCT", "CDJ:TIPOFCT", "@s20", "", Upper, transactions),
      button("?CallLookup:12", "...", "", transactions),
      prompt("?CDJ:SUBTIPOFCT:Prompt", "Subtipo de Facturas :", transactions),
      entry("?CDJ:SUBTIPOFCT", "CDJ:SUBTIPOFCT", "@s20", "", Upper, transactions),
      button("?CallLookup:13", "...", "", transactions),

      tab(references, "De las Referencias", "?CURRENTTAB"),
  };
  // Each call passes the window, the page, the label, the stored field, its picture, a button id
  // and the field for the description. The calls come after the page's own tab control and before
  // the next tab, which keeps the slots together in the list.
  dimensionSlotControls(w, references, "&Centro Costo :", "CDJ:CCOSTO", "@s20", "?Button13", "LOC:DSCCCOSTO");
  dimensionSlotControls(w, references, "&Ubicación :", "CDJ:UBICACION", "@s20", "?Button4", "LOC:DSCUBICACION");
  // The description field is named after the stored one: CDJ:DPTO goes with LOC:DSCDPTO, and
  // CDJ:AREA with LOC:DSCAREA. The button numbers follow no such pattern, so copy them with care
  // when adding a slot.
  dimensionSlotControls(w, references, "Departamento :", "CDJ:DPTO", "@s20", "?Button8", "LOC:DSCDPTO");
  dimensionSlotControls(w, references, "Area :", "CDJ:AREA", "@s20", "?Button5", "LOC:DSCAREA");
  dimensionSlotControls(w, references, "Seccion :", "CDJ:SECCION", "@s20", "?Button11", "LOC:DSCSECCION");
  dimensionSlotControls(w, references, "Sucursal :", "CDJ:SUCURSAL", "@s20", "?Button12", "LOC:DSCSUCURSAL");
  // The elements of a braced list are const, so the loop takes each one by value and then moves
  // that copy into the window, which avoids a second copy. The three "Solicita" lists look alike
  // but do not share all their values: F is valid in CDJ:IND_SOLICITA and CDJ:INDDESTINO, while
  // CDJ:INDTERCEROFAF has P in its place. The closing buttons name no parent, so they belong to
  // the window and not to the last tab.
  for (ControlDef c : {
           tab(others, "Otros Parametros", "?CURRENTTAB"),
           check("?CDJ:IND_TERCREFE", "Solicita Tercero de Referencia ?", "CDJ:IND_TERCREFE", "", others),
           check("?CDJ:IND_DOCREFE", "Solicita Documento de Referencia ?", "CDJ:IND_DOCREFE", "", others),
           check("?CDJ:IND_REMITE", "Solicita Remitente ?", "CDJ:IND_REMITE", "", others),
           check("?CDJ:IND_CAUSA", "Solicita Causa ?", "CDJ:IND_CAUSA", "", others),
           prompt("?CDJ:IND_SOLICITA:Prompt", "Solicitar Solicitante en :", others),
           dropList("?CDJ:IND_SOLICITA", "CDJ:IND_SOLICITA", "No|#N|Factura|#F|Items|#I|Ambos|#A", "", others),
           prompt("?CDJ:INDTERCEROFAF:Prompt", "Solicitar Tercero en :", others),
           dropList("?CDJ:INDTERCEROFAF", "CDJ:INDTERCEROFAF", "No|#N|Pagos|#P|Items|#I|Ambos|#A", "", others),
           prompt("?CDJ:INDDESTINO:Prompt", "Solicita Destino en :", others),
           dropList("?CDJ:INDDESTINO", "CDJ:INDDESTINO", "No|#N|Factura|#F|Items|#I|Ambos|#A", "", others),
           check("?CDJ:INDCOMENTARIO", "Solicita Comentario ?", "CDJ:INDCOMENTARIO", "", others),

           tab(health, "De la Salud", "?CURRENTTAB"),
           check("?CDJ:IND_SALUD", "Recibe pagos de Salud ?", "CDJ:IND_SALUD", "", health),
           check("?CDJ:IND_BENEF", "Solicita Beneficiario ?", "CDJ:IND_BENEF", "", health),
           check("?CDJ:RECAUDO", "Interfase con Recaudos", "CDJ:RECAUDO", "", health),
           prompt("?CDJ:CPTCOP:Prompt", "Concepto de Copago :", health),
           entry("?CDJ:CPTCOP", "CDJ:CPTCOP", "@s16", "", 0, health),
           button("?CallLookup:10", "...", "", health),
           prompt("?CDJ:RECAUDADOR:Prompt", "Recaudador :", health),
           entry("?CDJ:RECAUDADOR", "CDJ:RECAUDADOR", "@s20", "", Upper, health),
           button("?CallLookup:11", "...", "", health),

           button("?OK", "&Aceptar", "", "", kopa::AttrDefault),
           button("?Cancel", "&Cancelar"),
           button("?Help", "A&yuda"),
       })
    w.controls.push_back(std::move(c));
  return w;
}
