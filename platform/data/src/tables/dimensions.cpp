// Reference dimensions: the dimensions of a company, their definitions, their values (shared or
// per company) and the dependent values read by SQL.
#include "declarations.h"

namespace kopa {

// Registers five tables that go from a company's list of dimensions down to the codes each
// dimension accepts. A dimension is known throughout by INDICE: TRC enables it for a company, DTR
// defines it once for all of them, and its codes sit in DTS or DTX. DTUP then links a code of one
// dimension to codes of another.
void declareDimensionTables(Catalog& c) {
  c.add(TableBuilder("TRC", "Referencias de la Compañía")
            .field("COMPANIA", cstring(21))
            .field("INDICE", cstring(21))
            .field("DESCRIPCION", cstring(46))
            .field("HAS_DEPENDENTS", cstring(2))
            .key("TRCLLAVE", {"COMPANIA", "INDICE"})
            .build());

  // PER_COMPANY sits on the definition, whose key has no company, so one setting holds for every
  // company.
  c.add(TableBuilder("DTR", "Definición de Referencias")
            .field("INDICE", cstring(21))
            .field("DESCRIPCION", cstring(41))
            .field("PER_COMPANY", shortField())
            .key("DTRLLAVE", {"INDICE"})
            .key("DTRLLAVE1", {"DESCRIPCION"}, false)
            .build());

  c.add(TableBuilder("DTS", "Valores de Referencias Compartidos")
            .field("INDICE", cstring(21))
            .field("CODIGO", cstring(21))
            .field("DESCRIPCION", cstring(51))
            .key("DTSLLAVE", {"INDICE", "CODIGO"})
            .key("DTSLLAVE1", {"INDICE", "DESCRIPCION"}, false)
            .build());

  // COMPANIA leads both keys, so the same INDICE and CODIGO may carry a different DESCRIPCION in
  // each company.
  c.add(TableBuilder("DTX", "Valores de Referencias por Compañía")
            .field("INDICE", cstring(21))
            .field("CODIGO", cstring(21))
            .field("COMPANIA", cstring(21))
            .field("DESCRIPCION", cstring(51))
            .key("DTXLLAVE", {"COMPANIA", "INDICE", "CODIGO"})
            .key("DTXLLAVE1", {"COMPANIA", "INDICE", "DESCRIPCION"}, false)
            .build());

  // The whole row is its key, so a child code may repeat under several parents: B/10 under A/1 and
  // again under A/2.
  c.add(TableBuilder("DTUP", "Valores Dependientes de Referencias")
            .field("COMPANIA", cstring(21))
            .field("INDICEPAPA", cstring(21))
            .field("CODIGOPAPA", cstring(21))
            .field("INDICE", cstring(21))
            .field("CODIGO", cstring(21))
            .key("DTUPLLAVE", {"COMPANIA", "INDICEPAPA", "CODIGOPAPA", "INDICE", "CODIGO"})
            .build());
}

}  // namespace kopa
