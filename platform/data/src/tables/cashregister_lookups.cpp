// Cash register setup, the tables its registers and invoices refer to: billing centres,
// collection types, invoice types and invoice attachments; and the receivables and register
// invoices whose attachments and balances these windows read.
#include "declarations.h"

namespace kopa {

void declareCashRegisterLookupTables(Catalog& c) {
  c.add(TableBuilder("CCJ", "Centros de Facturación")
            .field("IDCCJ", cstring(6))
            .field("DESCRIPCION", cstring(26))
            // Field 3 belongs to the record (the form numbers its history fields after it) but no
            // window of this module shows or sets it.
            .field("RESERVADO", shortField())
            .field("DIRECCION", cstring(31))
            .field("TELEFONOS", cstring(36))
            .field("CIUDAD", cstring(6))
            .field("JERARQUIA", cstring(11))
            .field("RESPONSABLE", cstring(11))
            .field("MONTO_MAX", longField())
            .field("MONTO_MIN", longField())
            .key("CCJLLAVE", {"IDCCJ"})
            .build());

  c.add(TableBuilder("TDR", "Tipos de Recaudo")
            .field("CLASE", cstring(2))
            .field("TIPO", cstring(3))
            .field("DESCRIPCION", cstring(31))
            .field("FMTO_CIG", cstring(9))
            .field("PREFIJO", cstring(41))
            .field("INDCNSAUTO", cstring(2))
            .key("TDRLLAVE", {"CLASE", "TIPO"})
            .key("TDRLLAVE1", {"DESCRIPCION", "CLASE", "TIPO"}, false)
            .build());

  c.add(TableBuilder("JTFJ", "Tipos de Facturas")
            .field("TIPO_FAC", cstring(21))
            .field("DESCRIPCION", cstring(46))
            .field("TIPOCNS", cstring(2))
            .field("PREFIJO", cstring(41))
            .field("APLICA_A", cstring(2))
            .field("COMPROBANTE", cstring(21))
            .key("JTFJLLAVE", {"TIPO_FAC"})
            .key("JTFJLLAVE1", {"DESCRIPCION"}, false)
            .build());

  c.add(TableBuilder("FCT", "Facturas")
            .field("CNS", cstring(41))
            .field("COMPANIA", cstring(21))
            .field("CLASE", cstring(2))
            .field("N_FACTURA", cstring(21))
            .field("IDTERCERO", cstring(21))
            .field("FECHA", dateField())
            .field("VENCIMIENTO", dateField())
            .field("VR_TOTAL", realField(2))
            .field("ACUM_PAG", realField(2))
            .field("ESTADO", cstring(2))
            .key("FCTLLAVE", {"CNS"})
            .key("FCTLLAVE1", {"COMPANIA", "N_FACTURA"}, false)
            .key("FCTLLAVE2", {"IDTERCERO", "N_FACTURA"}, false)
            .build());

  c.add(TableBuilder("FCTA", "Anexos a Facturas")
            .field("CNSFCT", cstring(41))
            .field("CNS", shortField())
            .field("FECHA", dateField())
            .field("REFERENCIA", cstring(41))
            .field("ANEXO", cstring(256))
            .key("FCTALLAVE", {"CNSFCT", "CNS"})
            .build());

  // A register invoice's date is kept in FECHA as the decimal digits of its day number.
  c.add(TableBuilder("FACJ", "Facturas de Caja")
            .field("CNS", longField())
            .field("FACTURA", cstring(21))
            .field("TIPO_FAC", cstring(21))
            .field("IDTERCERO", cstring(21))
            .field("FECHA", fixedString(8))
            .field("TOTAL_FRA", realField(2))
            .field("VALOR_PAGADO", realField(2))
            .field("ANULADO", cstring(2))
            .key("FACJLLAVE", {"CNS"})
            .key("FACJLLAVE1", {"IDTERCERO", "FACTURA"}, false)
            .build());

  c.relate({"FCT", "FCTA", {{"CNS", "CNSFCT"}}});
}

}  // namespace kopa
