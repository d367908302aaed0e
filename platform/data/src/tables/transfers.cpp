// Transfers: the transfer movements between warehouses, the reference dimensions each inventory
// transaction requires, and the analytic references (origin and destination) of a movement.
#include "declarations.h"

namespace kopa {

void declareTransferTables(Catalog& c) {
  c.add(TableBuilder("MVT", "Movimientos de Traslado")
            .field("COMPANIA", cstring(21))
            .field("BODEGA", cstring(3))
            .field("CONSECUTIVO", cstring(41))
            .field("TRANS_ORIGEN", cstring(3))
            .field("TRANS_DESTINO", cstring(3))
            .field("FECHA", dateField())
            .key("MVTLLAVE", {"COMPANIA", "CONSECUTIVO"})
            .build());

  c.add(TableBuilder("TRR", "Referencias Requeridas por Transacción")
            .field("COMPANIA", cstring(21))
            .field("BODEGA", cstring(3))
            .field("TRANS", cstring(3))
            .field("INDICE", cstring(21))
            .key("TRRLLAVE", {"COMPANIA", "BODEGA", "TRANS", "INDICE"})
            .build());

  // The field order is the record's: forms name the dimension fields by their numbers (7 to 24).
  c.add(TableBuilder("MVTR", "Referencias para Traslados")
            .field("COMPANIA", cstring(21))
            .field("BODEGA", cstring(3))
            .field("CNSMVT", cstring(41))
            .field("CNS", cstring(41))
            // Numbered by the data module, so one movement may carry several reference records.
            .autoNumber("NUMERO")
            .field("FECHA", dateField())
            .field("UBICACION", cstring(21))
            .field("UBICACIONT", cstring(21))
            .field("AREA", cstring(21))
            .field("AREAT", cstring(21))
            .field("DPTO", cstring(21))
            .field("DPTOT", cstring(21))
            .field("GRUPO", cstring(21))
            .field("GRUPOT", cstring(21))
            .field("SUBGRUPO", cstring(21))
            .field("SUBGRUPOT", cstring(21))
            .field("PROYECTO", cstring(21))
            .field("PROYECTOT", cstring(21))
            .field("SECCION", cstring(21))
            .field("SECCIONT", cstring(21))
            .field("SUCURSAL", cstring(21))
            .field("SUCURSALT", cstring(21))
            .field("CCOSTO", cstring(21))
            .field("CCOSTOT", cstring(21))
            .key("MVTRLLAVE", {"COMPANIA", "CNSMVT", "NUMERO"})
            .key("MVTRLLAVE1", {"NUMERO"})
            .build());

  c.relate({"MVT", "MVTR", {{"COMPANIA", "COMPANIA"}, {"CONSECUTIVO", "CNSMVT"}}});
  c.relate({"TRA", "TRR", {{"COMPANIA", "COMPANIA"}, {"CODIGO", "TRANS"}}});
}

}  // namespace kopa
