// Banks and payment forms: bank concepts with references and reconciliation equivalences, banks
// with branches, accounts and ACH codes, payment forms of every source and exchange rates.
#include "declarations.h"

namespace kopa {

// Fills the catalog with the bank and payment tables, first the tables and then the relations that
// link them by column name. Nothing is read or written here: the record store works from these
// declarations when it builds its statements, its messages and the locks of its series. The order
// of the relations matters too, since seriesOf takes the first parent declared for a table.
void declareBankTables(Catalog& c) {
  // The second argument reaches the user: a failed fetch here answers "No se encontró el registro
  // en Conceptos Bancarios".
  c.add(TableBuilder("CPB", "Conceptos Bancarios")
            .field("CPTBCO", cstring(31))
            .field("DESCRIPCION", cstring(51))
            .field("NTZ", cstring(3))
            .field("TPVALOR", cstring(2))
            .field("VALOR", realField(2))
            .field("POLCONTABLE", cstring(17))
            .field("IND_DETALLE", cstring(2))
            .field("IND_BENEF", cstring(2))
            .field("INDTIPO", cstring(2))
            .field("PLAZO", longField())
            .field("INDIMPCT", cstring(2))
            .field("IND_REF", cstring(2))
            .field("FORMAPAGO", cstring(17))
            .field("CAMPO14", cstring(21))
            .field("IND_ANTICIPO", cstring(2))
            .field("IMPUTACION", cstring(31))
            .key("CPBLLAVE", {"CPTBCO"})
            .key("CPBLLAVE1", {"DESCRIPCION"}, false)
            .build());

  // Both columns belong to the key, so changing either one moves the row. An update finds it by
  // the position the buffer kept: with INDICE changed from A to B, the row is still looked for
  // under A.
  c.add(TableBuilder("CPBR", "Referencias de Conceptos Bancarios")
            .field("CPTBCO", cstring(17))
            .field("INDICE", cstring(21))
            .key("CPBRLLAVE", {"CPTBCO", "INDICE"})
            .build());

  // The two keys hold the same pair in opposite order, one led by the concept and the other by the
  // bank.
  c.add(TableBuilder("CPBC", "Equivalencias de Conciliación")
            .field("CPTBCO", cstring(17))
            .field("BANCO", cstring(5))
            .field("DESCRIPCION", cstring(51))
            .field("CPTBCOEQ", cstring(17))
            .field("CAMPOS", cstring(61))
            .key("CPBCLLAVE", {"CPTBCO", "BANCO"})
            .key("CPBCLLAVE1", {"BANCO", "CPTBCO"})
            .build());

  c.add(TableBuilder("BCO", "Bancos")
            .field("BANCO", cstring(5))
            .field("DESCRIPCION", cstring(31))
            .field("CDGACH", cstring(21))
            .field("DLL_GEN", cstring(6))
            .key("BCOLLAVE", {"BANCO"})
            .key("BCOLLAVE1", {"DESCRIPCION"}, false)
            .build());
  // A second name for the table just added, not a table with rows of its own.
  c.alias("A_BCO", "BCO");

  // A branch code is known only within its bank: branch 001 may stand under two banks as two rows.
  c.add(TableBuilder("BCU", "Sucursales Bancarias")
            .field("BANCO", cstring(5))
            .field("SUCURSAL", cstring(21))
            .field("DESCRIPCION", cstring(31))
            .field("COD_ENT", cstring(21))
            .field("CAMPO1", cstring(21))
            .field("SUCURSALALTERNO", cstring(21))
            .key("BCULLAVE", {"BANCO", "SUCURSAL"})
            .build());

  // CONSECUTIVO is a plain number, not an auto-numbered field: a new row left at 0 is stored with
  // 0.
  c.add(TableBuilder("BCT", "Cuentas Bancarias")
            .field("BANCO", cstring(5))
            .field("SUCURSAL", cstring(21))
            .field("CTA_BCO", cstring(21))
            .field("TERCERO", cstring(21))
            .field("PROPIETARIO", cstring(31))
            .field("F_APERTURA", dateField())
            .field("TIPO_CUENTA", cstring(3))
            .field("COD_CONTABLE", cstring(31))
            .field("INDSERIE", cstring(2))
            .field("SERIE", cstring(13))
            .field("CONSECUTIVO", longField())
            .field("CAMPO12", cstring(21))
            .field("CAMPO13", cstring(21))
            .field("COMPROBANTE", cstring(21))
            .field("TARIFA", realField(2))
            .key("BCTLLAVE", {"BANCO", "SUCURSAL", "CTA_BCO"})
            .build());

  // A stored PAGOPOS too large for its short field is not lost on reading: RecordColumns::load
  // notes the stored number as text beside the value that fits.
  c.add(TableBuilder("FPF", "Formas de Pago")
            .field("FORMAPAGO", cstring(17))
            .field("DESCRIPCION", cstring(31))
            .field("NTZ", cstring(3))
            .field("TIPORELBCO", cstring(2))
            .field("CPTBCO", cstring(17))
            .field("EGRESOBCO", cstring(2))
            .field("IND_BCO", cstring(2))
            .field("IND_SUCURSAL", cstring(2))
            .field("IND_CTA", cstring(2))
            .field("IND_DOCTO", cstring(2))
            .field("DISPONIBLE", cstring(2))
            .field("BANCO_C", cstring(5))
            .field("SUCURSAL_C", cstring(21))
            .field("CTA_BCO_C", cstring(21))
            .field("CAMPO15", realField())
            .field("IND_CREDITO", cstring(3))
            .field("PLAZO", longField())
            .field("AMORTIZACION", longField())
            .field("TRANSACCION", cstring(17))
            .field("INDCONSG", cstring(2))
            .field("INDIMPCT", cstring(2))
            .field("FMTCBTE", cstring(6))
            .field("FMTCHQ", cstring(6))
            .field("PAGOPOS", shortField())
            .field("POLCONTABLE", cstring(17))
            .field("CLASE_PRE", cstring(5))
            .field("MODULO_", cstring(21))
            .field("CAMPO28", cstring(17))
            .field("FUENTE", cstring(2))
            .field("DLL_FMTO", cstring(6))
            .field("REQ_BANCO", cstring(2))
            .field("MULTIPLESCTAS", cstring(2))
            .field("SUMARIZAMULTC", cstring(2))
            .field("COD_CONTABLE", cstring(31))
            .field("FMT_CHQ", cstring(6))
            .field("POL_ACUM", cstring(6))
            .field("TIPO_PAGO", cstring(2))
            .field("BANCO_G", cstring(5))
            .field("SUCURSAL_G", cstring(21))
            .field("CTA_BCO_G", cstring(21))
            .field("CAMPO41", cstring(2))
            .field("FORM_PAG", cstring(2))
            .field("FMTO_REMIS", cstring(6))
            .field("CAMPO44", longField())
            .key("FPFLLAVE", {"FORMAPAGO"})
            .key("FPFLLAVE1", {"DESCRIPCION"}, false)
            .key("FPFLLAVE2", {"FUENTE", "FORMAPAGO"}, false)
            .build());

  // CNSBCOA left at 0 is numbered on insert with the table's highest plus one: after 41 comes 42,
  // while a number already set is kept. A clash on BCOALLAVE1 makes insert number the row again,
  // up to its limit of attempts; a clash on the bank pair is reported at once.
  c.add(TableBuilder("BCOA", "Códigos ACH de Bancos")
            .autoNumber("CNSBCOA")
            .field("BANCO", cstring(5))
            .field("BANCO_REF", cstring(5))
            .field("CDGACH", cstring(21))
            .key("BCOALLAVE", {"BANCO", "BANCO_REF"})
            .key("BCOALLAVE1", {"CNSBCOA"})
            .build());

  // The rate belongs to a direction on a date: ORIGEN to DESTINO and the reverse are separate
  // rows. ORIGEN may be blank although it is part of the key.
  c.add(TableBuilder("MNDC", "Tasas de Cambio")
            .field("FECHA", dateField())
            .field("ORIGEN", cstring(4))
            .field("TASA", realField(2))
            .field("DESTINO", cstring(4))
            .key("MNDCLLAVE", {"FECHA", "ORIGEN", "DESTINO"})
            .blankKeyAllowed("ORIGEN")
            .key("MNDCLLAVE1", {"ORIGEN", "FECHA", "DESTINO"})
            .build());

  c.relate({"CPB", "CPBR", {{"CPTBCO", "CPTBCO"}}});
  // The equivalence form takes a blank bank concept: its lookup accepts a blank optional code.
  c.relate({"CPB", "CPBC", {{"CPTBCO", "CPTBCO"}}, true});
  // No blank is accepted on this side: an equivalence may lack its concept, but not its bank.
  // Declared after the concept's relation, it leaves CPB as the parent that names the series.
  c.relate({"BCO", "CPBC", {{"BANCO", "BANCO"}}});
  c.relate({"BCO", "BCU", {{"BANCO", "BANCO"}}});
  // Linked by both columns, because SUCURSAL alone does not tell the bank. An account reaches its
  // bank through the branch; no direct relation to BCO is declared here.
  c.relate({"BCU", "BCT", {{"BANCO", "BANCO"}, {"SUCURSAL", "SUCURSAL"}}});
  // With this parent the series locked for a new ACH row is BCOA plus its BANCO, so inserts for
  // two different banks do not wait for each other.
  c.relate({"BCO", "BCOA", {{"BANCO", "BANCO"}}});
}

}  // namespace kopa
