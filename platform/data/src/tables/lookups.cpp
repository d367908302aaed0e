// Tables of the sibling modules that this module looks codes up in: third parties, accounting
// policies, withholding tables, ledger accounts, voucher types, currencies, formats and others.
#include "declarations.h"

namespace kopa {

// Declares the code and description tables that other records refer to by code. They fall into two
// groups: those whose key starts with COMPANIA, where a code means nothing without its company,
// and those shared by all companies, where the code is enough or is paired with a class. The
// relation at the end links currencies to their exchange rates.
void declareLookupTables(Catalog& c) {
  // Only IDTERCERO is unique. A search by RAZONSOCIAL or IDALTERNO may find several third parties,
  // so neither can stand in for the identifier.
  c.add(TableBuilder("PRO", "Terceros")
            .field("IDTERCERO", cstring(21))
            .field("RAZONSOCIAL", cstring(61))
            .field("IDALTERNO", cstring(21))
            .key("PROLLAVE", {"IDTERCERO"})
            .key("PROLLAVE1", {"RAZONSOCIAL"}, false)
            .key("PROLLAVE2", {"IDALTERNO"}, false)
            .build());

  // CODIGO is unique in a company whatever its TABLA, so a policy belongs to one TABLA. CUPCLLAVE1
  // lists the policies of one TABLA in code order.
  c.add(TableBuilder("CUPC", "Políticas de Contabilización")
            .field("COMPANIA", cstring(21))
            .field("CODIGO", cstring(17))
            .field("TABLA", cstring(5))
            .field("DESCRIPCION", cstring(61))
            .key("CUPCLLAVE", {"COMPANIA", "CODIGO"})
            .key("CUPCLLAVE1", {"COMPANIA", "TABLA", "CODIGO"}, false)
            .build());

  // TASA has the same realField(5) as TASA in IPF, so both hold a rate to the same precision.
  c.add(TableBuilder("RET", "Tablas de Retención")
            .field("CODIGO", cstring(5))
            .field("DESCRIPCION", cstring(41))
            .field("TASA", realField(5))
            .key("RETLLAVE", {"CODIGO"})
            .build());

  // DETALLE is in neither key, so both orders mix detail accounts with the rest; a list of detail
  // accounts alone needs a filter.
  c.add(TableBuilder("CUE", "Cuentas Contables")
            .field("COMPANIA", cstring(21))
            .field("CUENTA", cstring(31))
            .field("DESCRIPCION", cstring(61))
            .field("DETALLE", cstring(2))  // "1": a detail account, the ones entries take
            .key("CUELLAVE", {"COMPANIA", "CUENTA"})
            .key("CUELLAVE1", {"COMPANIA", "DESCRIPCION"}, false)
            .build());

  c.add(TableBuilder("CBT", "Tipos de Comprobante")
            .field("COMPANIA", cstring(21))
            .field("CODIGO", cstring(21))
            .field("DESCRIPCION", cstring(51))
            .key("CBTLLAVE", {"COMPANIA", "CODIGO"})
            .build());

  c.add(TableBuilder("MND", "Monedas")
            .field("CODIGO", cstring(4))
            .field("DESCRIPCION", cstring(31))
            .key("MNDLLAVE", {"CODIGO"})
            .build());

  c.add(TableBuilder("MAM", "Tipos de Amortización")
            .field("CODIGO", cstring(13))
            .field("DESCRIPCION", cstring(41))
            .key("MAMLLAVE", {"CODIGO"})
            .build());

  c.add(TableBuilder("CMP", "Clases de Préstamo")
            .field("CODIGO", cstring(5))
            .field("DESCRIPCION", cstring(41))
            .key("CMPLLAVE", {"CODIGO"})
            .build());

  // A format code is unique across every TIPO, and PLTLLAVE1 serves lists of a single TIPO. TIPO
  // is a fixedString, unlike the other text fields here, which matters when its values are
  // compared.
  c.add(TableBuilder("PLT", "Formatos de Documentos")
            .field("CODIGO", cstring(9))
            .field("TIPO", fixedString(20))
            .field("DESCRIPCION", cstring(51))
            .key("PLTLLAVE", {"CODIGO"})
            .key("PLTLLAVE1", {"TIPO", "CODIGO"}, false)
            .build());

  // The key has no warehouse, although the TRR rows related to it do: one transaction reaches the
  // required references of all its warehouses.
  c.add(TableBuilder("TRA", "Transacciones de Inventario")
            .field("COMPANIA", cstring(21))
            .field("CODIGO", cstring(3))
            .field("DESCRIPCION", cstring(41))
            .key("TRALLAVE", {"COMPANIA", "CODIGO"})
            .build());

  c.add(TableBuilder("BDG", "Bodegas")
            .field("CODIGO", cstring(3))
            .field("DESCRIPCION", cstring(41))
            .key("BDGLLAVE", {"CODIGO"})
            .build());

  // A price list belongs to one BODEGA, since its code cannot be repeated in another. LIPLLAVE1
  // gives the lists of a warehouse in code order.
  c.add(TableBuilder("LIP", "Listas de Precios")
            .field("CODIGO", cstring(21))
            .field("BODEGA", cstring(3))
            .field("DESCRIPCION", cstring(41))
            .key("LIPLLAVE", {"CODIGO"})
            .key("LIPLLAVE1", {"BODEGA", "CODIGO"}, false)
            .build());

  // Here the code is unique only within its CLASE, so a lookup needs both values: the same CODIGO
  // may exist in two classes.
  c.add(TableBuilder("CFTP", "Tipos de Documento")
            .field("CLASE", cstring(2))
            .field("CODIGO", cstring(21))
            .field("DESCRIPCION", cstring(41))
            .key("CFTPLLAVE", {"CLASE", "CODIGO"})
            .build());

  // A subtype depends on CLASE alone; no column ties it to a particular CFTP type.
  c.add(TableBuilder("CFTS", "Subtipos de Documento")
            .field("CLASE", cstring(2))
            .field("CODIGO", cstring(21))
            .field("DESCRIPCION", cstring(41))
            .key("CFTSLLAVE", {"CLASE", "CODIGO"})
            .build());

  // PREFIJO has the same size as PREFIJO in JFP, where a register's payment form keeps one. That
  // row has no company, so finding the prefix here also takes a COMPANIA.
  c.add(TableBuilder("GCSP", "Prefijos de Consecutivos")
            .field("COMPANIA", cstring(21))
            .field("PREFIJO", cstring(41))
            .field("DESCRIPCION", cstring(51))
            .key("GCSPLLAVE", {"COMPANIA", "PREFIJO"})
            .build());

  // The exchange-rate form opens the rates through the currency's relation manager.
  // A rate's origin currency is an optional lookup: a blank one is taken as it is.
  c.relate({"MND", "MNDC", {{"CODIGO", "ORIGEN"}}, true});
}

}  // namespace kopa
