// Financial catalogue: transactions and their template lines, financial concepts with their
// references and imputation bases, distribution processes and the processes of a template line.
#include "declarations.h"

namespace kopa {

// Builds three parent and child families in the catalog: transactions with template lines and
// their processes, concepts with references and bases, and distribution processes with their
// lines. The tables are added first and the relations that tie each child to its parent come at
// the end. Transactions and concepts are kept per company, while distribution processes are
// shared, so a template line of any company can name the same process through TRFP.
void declareFinancialTables(Catalog& c) {
  c.add(TableBuilder("TRF", "Transacciones Financieras")
            .field("COMPANIA", cstring(21))
            .field("TRANSACCION", cstring(17))
            .field("DESCRIPCION", cstring(61))
            .field("PLAZO", longField())
            .field("AMORTIZACION", longField())
            .key("TRFLLAVE", {"COMPANIA", "TRANSACCION"})
            .key("TRFLLAVE1", {"COMPANIA", "DESCRIPCION"}, false)
            .build());

  // One concept may appear twice in a transaction, say as items 1 and 2, because TRFILLAVE
  // includes ITEM. PRIORIDAD may repeat, so a view ordered by TRFILLAVE1 adds the missing primary
  // key fields to keep its pages in a fixed order. The dimension columns come from
  // kTemplateLineDimensions: changing that list changes this record and moves the fields declared
  // after it.
  c.add(TableBuilder("TRFI", "Plantillas de Transacciones Financieras")
            .field("COMPANIA", cstring(21))
            .field("TRANSACCION", cstring(17))
            .field("IMPUTACION", cstring(31))
            .field("PRIORIDAD", shortField())
            .field("APLICARA", cstring(21))
            .field("IND_GEN", shortField())
            .field("TP_GENC", cstring(2))
            .field("TP_FCT", cstring(2))
            .field("FACTOR", realField(4))
            .field("TP_IMPT", cstring(2))
            .field("CAMPO11", realField())
            .field("NTZ", cstring(3))
            .field("ITEM", shortField())
            .field("INDICEDEFAULT", cstring(2))
            .fields(kTemplateLineDimensions, cstring(21))
            .field("IDTERCERO", cstring(21))
            .field("IND_DISTRIBUIR", cstring(2))
            .field("ORIGEN", cstring(21))
            .key("TRFILLAVE", {"COMPANIA", "TRANSACCION", "IMPUTACION", "ITEM"})
            .key("TRFILLAVE1", {"COMPANIA", "TRANSACCION", "PRIORIDAD"}, false)
            // The item numbers a line within its transaction: two lines never share one.
            .key("TRFILLAVE2", {"COMPANIA", "TRANSACCION", "ITEM"})
            .build());

  // DESCRIPCION may repeat within a company, so only IMPUTACION identifies a concept there. Its
  // size, cstring(31), is repeated in TRFI, IPFR, IPFB and TRFP, which carry the same code; change
  // them together.
  c.add(TableBuilder("IPF", "Conceptos Financieros")
            .field("COMPANIA", cstring(21))
            .field("IMPUTACION", cstring(31))
            .field("DESCRIPCION", cstring(61))
            .field("TP_IMPT", cstring(2))
            .field("NTZ", cstring(3))
            .field("POLCONTABLE", cstring(17))
            .field("CPTORETEN", cstring(5))
            .field("TASA", realField(5))
            .field("INDCPTORET", cstring(2))
            .field("IND_REF", cstring(2))
            .field("CAMPO11", cstring(21))
            .field("CAMPO12", cstring(21))
            .field("IND_APLICA", cstring(2))
            .field("ORIGEN", cstring(21))
            .key("IPFLLAVE", {"COMPANIA", "IMPUTACION"})
            .key("IPFLLAVE1", {"COMPANIA", "DESCRIPCION"}, false)
            .build());
  // A second name for the table above, with no fields or keys of its own.
  c.alias("A_IPF", "IPF");

  // ORIGEN is part of the key, so a concept may list the same INDICE once for each ORIGEN.
  // COMPANIA and IMPUTACION come first, which keeps the references of one concept together in key
  // order.
  c.add(TableBuilder("IPFR", "Referencias de Conceptos Financieros")
            .field("COMPANIA", cstring(21))
            .field("IMPUTACION", cstring(31))
            .field("INDICE", cstring(21))
            .field("ORIGEN", cstring(21))
            .key("IPFRLLAVE", {"COMPANIA", "IMPUTACION", "ORIGEN", "INDICE"})
            .build());

  // Both concept codes share the single COMPANIA column, so a base belongs to the same company as
  // the concept that uses it.
  c.add(TableBuilder("IPFB", "Bases de Imputación de Conceptos Financieros")
            .field("COMPANIA", cstring(21))
            .field("IMPUTACION", cstring(31))
            .field("IMPUTACIONB", cstring(31))
            .field("ORIGEN", cstring(21))
            .key("IPFBLLAVE", {"COMPANIA", "IMPUTACION", "ORIGEN", "IMPUTACIONB"})
            .build());

  // No company in the key: a PROCESO code is unique across all companies. CUENTA by itself does
  // not identify a row of CUE, whose key also needs COMPANIA.
  c.add(TableBuilder("PDR", "Procesos de Distribución")
            .field("PROCESO", cstring(21))
            .field("DESCRIPCION", cstring(51))
            .field("INDICE", cstring(21))
            .field("CUENTA", cstring(31))
            .field("CAMPO5", cstring(21))
            .key("PDRLLAVE", {"PROCESO"})
            .key("PDRLLAVE1", {"DESCRIPCION"}, false)
            .build());

  // ITEM restarts in each process: processes A and B may both have an item 1.
  c.add(TableBuilder("PDRI", "Líneas de Procesos de Distribución")
            .field("PROCESO", cstring(21))
            .field("ITEM", shortField())
            .field("TP_FACTOR", cstring(2))
            .field("VALOR", realField(6))  // shown "@n18.6"
            .field("DATO", cstring(21))
            .field("CUENTA", cstring(31))
            .field("IDTERCERO", cstring(21))
            .key("PDRILLAVE", {"PROCESO", "ITEM"})
            .build());

  // A line may have several processes, each at most once. TRFPLLAVE1 goes the other way, from a
  // process to the lines that use it in any company, which the main key cannot do because PROCESO
  // is its last field.
  c.add(TableBuilder("TRFP", "Procesos de Plantillas de Transacciones")
            .field("COMPANIA", cstring(21))
            .field("TRANSACCION", cstring(17))
            .field("IMPUTACION", cstring(31))
            .field("ITEM", shortField())
            .field("PROCESO", cstring(21))
            .key("TRFPLLAVE", {"COMPANIA", "TRANSACCION", "IMPUTACION", "ITEM", "PROCESO"})
            .key("TRFPLLAVE1", {"PROCESO"}, false)
            .build());

  // Each pair names the parent's field first and the child's second.
  c.relate({"TRF", "TRFI", {{"COMPANIA", "COMPANIA"}, {"TRANSACCION", "TRANSACCION"}}});
  c.relate({"IPF", "IPFR", {{"COMPANIA", "COMPANIA"}, {"IMPUTACION", "IMPUTACION"}}});
  c.relate({"IPF", "IPFB", {{"COMPANIA", "COMPANIA"}, {"IMPUTACION", "IMPUTACION"}}});
  c.relate({"PDR", "PDRI", {{"PROCESO", "PROCESO"}}});
  // All four pairs are needed: without ITEM, two lines of one transaction with the same concept
  // would share each other's processes. The pairs follow the leading fields of TRFPLLAVE, in the
  // same order.
  c.relate({"TRFI", "TRFP",
            {{"COMPANIA", "COMPANIA"}, {"TRANSACCION", "TRANSACCION"}, {"IMPUTACION", "IMPUTACION"}, {"ITEM", "ITEM"}}});
}

}  // namespace kopa
