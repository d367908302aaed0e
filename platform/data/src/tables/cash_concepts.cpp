// Cash register setup: the cash concepts, the kinds of money movement a register collects or pays
// out, shared by every company, and the reference dimensions each concept carries.
#include "declarations.h"

namespace kopa {

void declareCashConceptTables(Catalog& c) {
  // Fields in record order: a field's position is its number in the form's history copy. CAMPO26
  // belongs to the record but no window of this module shows or sets it; it is declared so that
  // a saved concept keeps what other modules stored in it.
  c.add(TableBuilder("CPJ", "Conceptos de Caja")
            .field("CPTCDJ", cstring(31))
            .field("DESCRIPCION", cstring(51))
            .field("REQFPAGO", cstring(2))
            .field("FORMAPAGO", cstring(17))
            .field("NTZ", cstring(3))
            .field("TPVALOR", cstring(2))
            .field("VALOR", realField(2))
            .field("POLCONTABLE", cstring(17))
            .field("TPCONCEPTO", cstring(2))
            .field("IVA", cstring(31))
            .field("IND_REF", cstring(2))
            .field("INDICEDEFAULT", cstring(2))
            .field("CCOSTO", cstring(21))
            .field("PROYECTO", cstring(21))
            .field("UBICACION", cstring(21))
            .field("AREA", cstring(21))
            .field("DPTO", cstring(21))
            .field("SUCURSAL", cstring(21))
            .field("SECCION", cstring(21))
            .field("GRUPO", cstring(21))
            .field("SUBGRUPO", cstring(21))
            .field("IND_ANTICIPO", cstring(2))
            .field("IMPUTACION", cstring(31))
            .field("IPF_FACTURACION", cstring(31))
            .field("IND_REINTEGRO", cstring(2))
            .field("CAMPO26", cstring(22))
            .key("CPJLLAVE", {"CPTCDJ"})
            .key("CPJLLAVE1", {"DESCRIPCION"}, false)
            .build());

  c.add(TableBuilder("CPJR", "Referencias de Conceptos de Caja")
            .field("CPTCDJ", cstring(17))
            .field("INDICE", cstring(21))
            .key("CPJRLLAVE", {"CPTCDJ", "INDICE"})
            .build());

  c.relate({"CPJ", "CPJR", {{"CPTCDJ", "CPTCDJ"}}});
}

}  // namespace kopa
