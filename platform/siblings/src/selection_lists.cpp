// The selection lists of the sibling modules that this module's forms call, each one generic
// list configured by its table, key and the context it reads.
#include <kopa/selection_list.h>

#include <kopa/procedures.h>

namespace kopa::siblings {

namespace {

using Source = ContextRange::Source;

// The range on a table's company column: "DTX" gives DTX:COMPANIA compared with GLO:CIAUSR.
// whenSet keeps its default of false, so a blank company still limits the list instead of opening
// it to the rows of every company.
ContextRange company(const std::string& table) { return {table + ":COMPANIA", Source::Global, "GLO:CIAUSR"}; }

}  // namespace

// The vector is built on the first call and lives until the program ends. Its elements must keep
// their addresses, because registerSelectionLists stores references to them inside the registered
// procedures.
const std::vector<SelectionListSetup>& selectionLists() {
  // Values are matched to SelectionListSetup by position, and the first eight are all strings, so
  // a swapped pair still compiles. Ranges add up: with GLO:CIAUSR at "01" and GLO:INDICE at "5",
  // KOPA0:BRWDTX lists the rows that have both. A trailing true is whenSet: a blank GLO:CUPCTABLA
  // leaves the CUPC lists limited by company alone. Primed ranges carry an empty value because
  // they read the field itself from the buffer.
  static const std::vector<SelectionListSetup> lists = {
      {"KOPA0:BRWDTX", "Kopa0:BrwDTX", "Valores de la Referencia", "KOPA0", "DTX", "DTX:DTXLLAVE", "DTX:CODIGO",
       "DTX:DESCRIPCION", {company("DTX"), {"DTX:INDICE", Source::Global, "GLO:INDICE"}}},
      {"KOPA0:BRWDTS", "Kopa0:BrwDTS", "Valores Compartidos de la Referencia", "KOPA0", "DTS", "DTS:DTSLLAVE",
       "DTS:CODIGO", "DTS:DESCRIPCION", {{"DTS:INDICE", Source::Global, "GLO:INDICE"}}},
      {"KOPA0:BRWTRC", "Kopa0:BrwTRC", "Referencias de la Compañía", "KOPA0", "TRC", "TRC:TRCLLAVE", "TRC:INDICE",
       "TRC:DESCRIPCION", {company("TRC")}},
      {"KOPA0:BRWGCSP", "Kopa0:BrwGCSP", "Prefijos de Consecutivos", "KOPA0", "GCSP", "GCSP:GCSPLLAVE",
       "GCSP:PREFIJO", "GCSP:DESCRIPCION", {company("GCSP")}},
      {"KOPA0:SLCDTR", "Kopa0:SlcDTR", "Definición de Referencias", "KOPA0", "DTR", "DTR:DTRLLAVE", "DTR:INDICE",
       "DTR:DESCRIPCION", {}},
      {"KOPA1:BRWMND", "Kopa1:BrwMND", "Monedas", "KOPA1", "MND", "MND:MNDLLAVE", "MND:CODIGO", "MND:DESCRIPCION", {}},
      {"KOPA1:BRWBDG", "Kopa1:BrwBDG", "Bodegas", "KOPA1", "BDG", "BDG:BDGLLAVE", "BDG:CODIGO", "BDG:DESCRIPCION", {}},
      {"KOPA1:BRWLIP", "Kopa1:BrwLIP", "Listas de Precios", "KOPA1", "LIP", "LIP:LIPLLAVE1", "LIP:CODIGO",
       "LIP:DESCRIPCION", {{"LIP:BODEGA", Source::Global, "GLO:BODEGA"}}},
      {"KOPA1:BRWTRA", "Kopa1:BrwTRA", "Transacciones de Inventario", "KOPA1", "TRA", "TRA:TRALLAVE", "TRA:CODIGO",
       "TRA:DESCRIPCION", {company("TRA")}},
      {"KOPA1:SLCPRO", "Kopa1:SlcPRO", "Terceros", "KOPA1", "PRO", "PRO:PROLLAVE", "PRO:IDTERCERO",
       "PRO:RAZONSOCIAL", {}},
      {"KOPAC:BRWCUPC", "KopaC:BrwCUPC", "Políticas de Contabilización", "KOPAC", "CUPC", "CUPC:CUPCLLAVE",
       "CUPC:CODIGO", "CUPC:DESCRIPCION",
       {company("CUPC"), {"CUPC:TABLA", Source::Global, "GLO:CUPCTABLA", true}}},
      {"KOPAC:SLCCUPC", "KopaC:SlcCUPC", "Políticas de Contabilización", "KOPAC", "CUPC", "CUPC:CUPCLLAVE",
       "CUPC:CODIGO", "CUPC:DESCRIPCION",
       {company("CUPC"), {"CUPC:TABLA", Source::Global, "GLO:CUPCTABLA", true}}},
      {"KOPAC:BRWRET", "KopaC:BrwRET", "Tablas de Retención", "KOPAC", "RET", "RET:RETLLAVE", "RET:CODIGO",
       "RET:DESCRIPCION", {}},
      {"KOPAC:SLCCUEDET", "KopaC:SlcCUEDET", "Cuentas Contables de Detalle", "KOPAC", "CUE", "CUE:CUELLAVE",
       "CUE:CUENTA", "CUE:DESCRIPCION", {company("CUE"), {"CUE:DETALLE", Source::Literal, "1"}}},
      {"KOPAC:BRWCFTP", "KopaC:BrwCFTP", "Tipos de Documento", "KOPAC", "CFTP", "CFTP:CFTPLLAVE", "CFTP:CODIGO",
       "CFTP:DESCRIPCION", {{"CFTP:CLASE", Source::Primed, ""}}},
      {"KOPAC:BRWCFTS", "KopaC:BrwCFTS", "Subtipos de Documento", "KOPAC", "CFTS", "CFTS:CFTSLLAVE", "CFTS:CODIGO",
       "CFTS:DESCRIPCION", {{"CFTS:CLASE", Source::Primed, ""}}},
      {"KOPAC:SLCCBT", "KopaC:SlcCBT", "Tipos de Comprobante", "KOPAC", "CBT", "CBT:CBTLLAVE", "CBT:CODIGO",
       "CBT:DESCRIPCION", {company("CBT")}},
      {"BRAX:BRWPLT", "Brax:BrwPLT", "Formatos de Documentos", "ZUPL", "PLT", "PLT:PLTLLAVE", "PLT:CODIGO",
       "PLT:DESCRIPCION", {{"PLT:TIPO", Source::Global, "GLO:TIPOPLT", true}}},
      {"CO2:BRWCMP", "Co2:BrwCMP", "Clases de Préstamo", "ZUCO2", "CMP", "CMP:CMPLLAVE", "CMP:CODIGO",
       "CMP:DESCRIPCION", {}},
      {"COMUN:BRWMAM", "Comun:BrwMAM", "Tipos de Amortización", "ZUCOMUN", "MAM", "MAM:MAMLLAVE", "MAM:CODIGO",
       "MAM:DESCRIPCION", {}},
  };
  return lists;
}

// The tables must be in the catalog by now, since each window takes its pictures from the field
// declarations. Procedures registered again under the same name replace their entry in place.
void registerSelectionLists() {
  for (const auto& setup : selectionLists()) {
    // Registered under setup.exported, the same name the procedure uses to find its window when it
    // runs.
    registerWindowDefinition(selectionListWindow(setup));
    // The module name fills the launcher's group, and `starting` stays false because these lists
    // depend on a caller. The lambda captures a reference to the static element, not to a loop
    // copy, so it remains valid after this function returns. Arguments are ignored: the context
    // arrives through globals and the table's buffer.
    registerProcedure({setup.exported, setup.name, setup.title, setup.module,
                       [&setup](const std::vector<std::string>&) { runSelectionList(setup); }});
  }
}

}  // namespace kopa::siblings
