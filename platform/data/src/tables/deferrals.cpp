// Deferrals: deferral transactions with their template lines, deferral concepts with their
// reference dimensions, and the agreement tables (agreements, their concepts and the variables
// of a concept in an agreement) that the agreement lookups read.
#include "declarations.h"

namespace kopa {

void declareDeferralTables(Catalog& c) {
  c.add(TableBuilder("TRD", "Transacciones de Diferidos")
            .field("COMPANIA", cstring(21))
            .field("TRANSACCION", cstring(17))
            .field("DESCRIPCION", cstring(61))
            .field("POLCONTABLE", cstring(17))
            .key("TRDLLAVE", {"COMPANIA", "TRANSACCION"})
            .key("TRDLLAVE1", {"COMPANIA", "DESCRIPCION"}, false)
            .key("TRDLLAVE2", {"COMPANIA", "POLCONTABLE"}, false)
            .build());

  c.add(TableBuilder("TRDI", "Plantillas para Diferidos")
            .field("COMPANIA", cstring(21))
            .field("CPTODFR", cstring(17))
            .field("TRANSACCION", cstring(17))
            .field("PRIORIDAD", shortField())
            .field("APLICARA", cstring(21))
            .field("IND_GEN", shortField())
            .field("NTZ", cstring(3))
            .field("ITEM", shortField())
            .field("INDICEDEFAULT", fixedString(20))
            .fields(kTemplateLineDimensions, cstring(21))
            .field("TP_FCT", cstring(2))
            .field("FACTOR", realField(4))
            .key("TRDILLAVE", {"COMPANIA", "TRANSACCION", "CPTODFR", "ITEM"})
            .key("TRDILLAVE1", {"COMPANIA", "TRANSACCION", "PRIORIDAD"}, false)
            // The item numbers a line within its transaction: two lines never share one.
            .key("TRDILLAVE2", {"COMPANIA", "TRANSACCION", "ITEM"})
            .build());

  c.add(TableBuilder("CPD", "Conceptos de Diferidos")
            .field("COMPANIA", cstring(21))
            .field("CONCEPTO", cstring(31))
            .field("DESCRIPCION", cstring(31))
            .field("POLCONTABLE", cstring(17))
            .field("NTZ", cstring(3))
            .field("IND_REF", cstring(2))
            .key("CPDLLAVE", {"COMPANIA", "CONCEPTO"})
            .key("CPDLLAVE1", {"COMPANIA", "DESCRIPCION"}, false)
            .build());

  c.add(TableBuilder("CPDR", "Referencias por Concepto de Diferidos")
            .field("COMPANIA", cstring(21))
            .field("CONCEPTO", cstring(31))
            .field("INDICE", cstring(21))
            .key("CPDRLLAVE", {"COMPANIA", "CONCEPTO", "INDICE"})
            .blankKeyAllowed("INDICE")  // a reference row may name no dimension
            .build());

  c.add(TableBuilder("CNV", "Convenios")
            .field("CONVENIO", cstring(21))
            .field("DESCRIPCION", cstring(101))
            .field("POLITICA", cstring(9))
            .field("FORMATO", cstring(9))
            .field("FECHA_INI", dateField())
            .field("FECHA_FIN", dateField())
            .field("PLTFCT", cstring(10))
            .field("INDICETRC", cstring(21))
            .key("CNVLLAVE", {"CONVENIO"})
            .key("CNVLLAVE1", {"DESCRIPCION"}, false)
            .build());

  c.add(TableBuilder("CPT", "Conceptos")
            .field("CONCEPTO", cstring(5))
            .field("DESCRIPCION", cstring(61))
            .key("CPTLLAVE", {"CONCEPTO"})
            .build());

  c.add(TableBuilder("CPTV", "Conceptos por Convenio")
            .field("CONCEPTO", cstring(5))
            .field("CONVENIO", cstring(21))
            .field("CPTCNV", cstring(5))
            .field("DESCRIPCION", cstring(61))
            .field("PRIORIDAD", longField())
            .field("POL_FCT", cstring(6))
            .field("POLCONTABLE", cstring(17))
            .key("CPTVLLAVE", {"CONCEPTO", "CONVENIO"})
            .key("CPTVLLAVE1", {"CONVENIO", "CONCEPTO"})
            .build());

  c.add(TableBuilder("CVRV", "Variables de Conceptos por Convenio")
            .field("CONCEPTO", cstring(5))
            .field("CONVENIO", cstring(21))
            .field("RELACION", cstring(3))
            .field("ARGUMENTO", cstring(21))
            .field("VARIABLE_", cstring(21))
            .field("TP_VARIABLE", cstring(13))
            .field("DATO", cstring(21))
            .field("DESCRIPCION", cstring(41))
            .key("CVRVLLAVE", {"CONCEPTO", "CONVENIO", "VARIABLE_", "RELACION", "ARGUMENTO"})
            .build());

  c.relate({"TRD", "TRDI", {{"COMPANIA", "COMPANIA"}, {"TRANSACCION", "TRANSACCION"}}});
  c.relate({"CPD", "CPDR", {{"COMPANIA", "COMPANIA"}, {"CONCEPTO", "CONCEPTO"}}});
  c.relate({"CNV", "CPTV", {{"CONVENIO", "CONVENIO"}}});
  c.relate({"CPTV", "CVRV", {{"CONCEPTO", "CONCEPTO"}, {"CONVENIO", "CONVENIO"}}});
}

}  // namespace kopa
