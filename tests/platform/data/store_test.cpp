/*
 * Checks how the store inserts, fetches, updates and removes single records, and what it refuses.
 * Tests put rows in through the store or the fixture's helpers, and many then read the table with
 * plain SQL, so that the check does not rest on the store's own reading. A successful fetch gives
 * the record a position, the key of the row it read; update and remove act on that row, whatever
 * the key fields say by then. Calls that change a record and then store it therefore need a fetch
 * first. Refusals come back as a DataStatus code with a message for the user, not as exceptions.
 */
#include "data_fixture.h"

#include <kopa/testing/user_locale.h>

namespace kopa {
namespace {

using test::addTemplateLine;
using test::addTransaction;
using test::countRows;
using test::key;

class StoreTest : public testing::DatabaseTest {};

// Adds a bank with nothing but its code, for the tests whose records name bank 01.
DataStatus addBank(const std::string& code) {
  Record bank(Catalog::instance().table("BCO"));
  bank["BCO:BANCO"] = code;
  return store::insert(bank);
}

// A table of the test's own with one field of every type, made by the same schema code.
const TableDecl& everyTypeTable() {
  // Static, so that the reference returned, and the primary key taken from it, stay valid after
  // the call.
  static const TableDecl t = TableBuilder("TTIPOS", "Tabla de Tipos")
                                 .field("CODIGO", cstring(6))
                                 .field("FIJO", fixedString(4))
                                 .field("OCTETO", byteField())
                                 .field("CORTO", shortField())
                                 .field("LARGO", longField())
                                 .field("MONTO", realField(4))
                                 .field("FECHA", dateField())
                                 .field("HORA", timeField())
                                 .key("TTIPOSLLAVE", {"CODIGO"})
                                 .build();
  return t;
}

TEST_F(StoreTest, ARecordRoundTripsEveryType) {
  Database::createTable(everyTypeTable());
  // createTable keeps the rows of a table that already exists, and a row left by another test
  // could hold the same key.
  ASSERT_TRUE(Database::execute("DELETE FROM TTIPOS"));
  Record r(everyTypeTable());
  // The quote and the two-byte letter travel twice, as a stored value and as the key of the fetch.
  // The text is 4 characters, 5 bytes in UTF-8, and so fits cstring(6) either way.
  r["CODIGO"] = "Ñu'1";
  r["FIJO"] = "AB";
  // 250 is above 127, the top of a signed byte, so it comes back right only if the field is
  // unsigned.
  r["OCTETO"] = 250;
  r["CORTO"] = -32000;
  r["LARGO"] = 2000000000;
  // The 4 given to realField does not round what is stored: the ten decimals must come back.
  r["MONTO"] = 1234567.0123456789;
  r["FECHA"] = 80000;
  r["HORA"] = 4500001;
  ASSERT_TRUE(store::insert(r));

  // A second record with nothing but the key set, so the values compared below can only come from
  // the database.
  Record back(everyTypeTable());
  back["CODIGO"] = "Ñu'1";
  DataStatus st = store::fetch(back, everyTypeTable().primaryKey());
  ASSERT_TRUE(st) << st.message;
  EXPECT_EQ(back["CODIGO"].str(), "Ñu'1");
  // The field is 4 wide and the text 2, so the comparison leaves out any blanks that pad it.
  EXPECT_EQ(back["FIJO"].clipped(), "AB");
  EXPECT_EQ(back["OCTETO"].integer(), 250);
  EXPECT_EQ(back["CORTO"].integer(), -32000);
  EXPECT_EQ(back["LARGO"].integer(), 2000000000);
  EXPECT_DOUBLE_EQ(back["MONTO"].real(), 1234567.0123456789);
  EXPECT_EQ(back["FECHA"].integer(), 80000);
  EXPECT_EQ(back["HORA"].integer(), 4500001);
  ASSERT_TRUE(back.position());
  // The position holds the primary key's values as text, here the single field CODIGO.
  EXPECT_EQ(*back.position(), std::vector<std::string>{"Ñu'1"});
}

// The desktop runs under the user's locale, whose decimal separator may be a comma: binding,
// fetching and the text of a query's rows still keep every fraction.
TEST_F(StoreTest, RealsRoundTripUnderACommaLocale) {
  KOPA_UNDER_USER_LOCALE(locale);
  Database::createTable(everyTypeTable());
  ASSERT_TRUE(Database::execute("DELETE FROM TTIPOS"));
  Record r(everyTypeTable());
  r["CODIGO"] = "L1";
  r["MONTO"] = 4012.75;
  ASSERT_TRUE(store::insert(r));
  r["CODIGO"] = "L2";
  r["MONTO"] = -12.5;
  ASSERT_TRUE(store::insert(r));

  // Both fractions are exact in binary, so a difference here is not rounding. A conversion that
  // stopped at the decimal separator would give 4012 and -12.
  for (auto [code, amount] : {std::pair{"L1", 4012.75}, std::pair{"L2", -12.5}}) {
    Record back(everyTypeTable());
    back["CODIGO"] = code;
    DataStatus st = store::fetch(back, everyTypeTable().primaryKey());
    ASSERT_TRUE(st) << st.message;
    EXPECT_DOUBLE_EQ(back["MONTO"].real(), amount) << code;
  }
  Database::Rows rows;
  ASSERT_TRUE(Database::query("SELECT MONTO FROM TTIPOS WHERE CODIGO = 'L1'", rows));
  ASSERT_EQ(rows.rows.size(), 1u);
  // The text of a row keeps the point under the comma locale too: "4012.75", not "4012,75".
  EXPECT_EQ(rows.rows[0][0], "4012.75");
}

TEST_F(StoreTest, TextsAreCutToTheirFieldAndStoredWithoutTrailingBlanks) {
  Record& r = buffer("TRF");
  r["TRF:COMPANIA"] = "01";
  r["TRF:TRANSACCION"] = "ABCDEFGHIJKLMNOPQRSTU";  // 21 characters into CSTRING(17)
  r["TRF:DESCRIPCION"] = "Pago   ";
  ASSERT_TRUE(store::insert(r));
  Database::Rows rows;
  ASSERT_TRUE(Database::query("SELECT TRANSACCION, DESCRIPCION FROM TRF", rows));
  ASSERT_EQ(rows.rows.size(), 1u);
  // One of the 17 places is for the terminator, so 16 characters stay: A to P are kept, Q to U are
  // cut.
  EXPECT_EQ(rows.rows[0][0], "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(rows.rows[0][1], "Pago");
}

TEST_F(StoreTest, FetchReadsByAnyKeyAndAMissLeavesTheBufferAlone) {
  ASSERT_TRUE(addTransaction("01", "T1", "Zeta", 30));
  ASSERT_TRUE(addTransaction("01", "T2", "Alfa", 60));
  Record& r = buffer("TRF");
  r.clear();
  r["TRF:COMPANIA"] = "01";
  r["TRF:DESCRIPCION"] = "Alfa";
  // The row is looked up by company and description through a secondary key; the transaction code
  // was blank after clear() and is filled in by the read.
  ASSERT_TRUE(store::fetch(r, key("TRF", "TRFLLAVE1")));
  EXPECT_EQ(r["TRF:TRANSACCION"].str(), "T2");
  EXPECT_EQ(r["TRF:PLAZO"].integer(), 60);

  // No row has this code. The description read just before, "Alfa", must survive the miss.
  r["TRF:TRANSACCION"] = "T9";
  DataStatus st = store::fetch(r, key("TRF", "TRFLLAVE"));
  EXPECT_EQ(st.code, DataStatus::NotFound);
  EXPECT_EQ(r["TRF:DESCRIPCION"].str(), "Alfa");
}

TEST_F(StoreTest, TextKeysCompareWithCase) {
  ASSERT_TRUE(addTransaction("01", "abc", "minúsculas"));
  // If keys ignored case, this insert would be refused as a duplicate of "abc".
  ASSERT_TRUE(addTransaction("01", "ABC", "mayúsculas"));
  Record& r = buffer("TRF");
  r["TRF:COMPANIA"] = "01";
  r["TRF:TRANSACCION"] = "ABC";
  ASSERT_TRUE(store::fetch(r, key("TRF", "TRFLLAVE")));
  EXPECT_EQ(r["TRF:DESCRIPCION"].str(), "mayúsculas");
  Database::Rows rows;
  // SQLite's LIKE ignores the case of ASCII letters unless told otherwise, so getting one row back
  // depends on how the database was set up.
  ASSERT_TRUE(Database::query("SELECT TRANSACCION FROM TRF WHERE TRANSACCION LIKE 'a%' ORDER BY TRANSACCION", rows));
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0][0], "abc");
}

TEST_F(StoreTest, UpdateKeepsColumnsTheModuleDoesNotName) {
  // The catalog does not declare EXTRA, so an update that rewrote the whole row from the record
  // would lose its value.
  ASSERT_TRUE(Database::execute("ALTER TABLE TRF ADD COLUMN EXTRA TEXT DEFAULT ''"));
  ASSERT_TRUE(addTransaction("01", "T1", "Antes"));
  ASSERT_TRUE(Database::execute("UPDATE TRF SET EXTRA = 'conservado'"));
  Record& r = buffer("TRF");
  r["TRF:COMPANIA"] = "01";
  r["TRF:TRANSACCION"] = "T1";
  ASSERT_TRUE(store::fetch(r, key("TRF", "TRFLLAVE")));
  r["TRF:DESCRIPCION"] = "Después";
  DataStatus st = store::update(r);
  Database::Rows rows;
  DataStatus q = Database::query("SELECT DESCRIPCION, EXTRA FROM TRF", rows);
  // The column goes before the results are asserted: a failed ASSERT would otherwise leave it in
  // the table for later tests.
  ASSERT_TRUE(Database::execute("ALTER TABLE TRF DROP COLUMN EXTRA"));
  ASSERT_TRUE(st) << st.message;
  ASSERT_TRUE(q) << q.message;
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0][0], "Después");
  EXPECT_EQ(rows.rows[0][1], "conservado");
}

TEST_F(StoreTest, UpdateActsOnTheRowLastReadEvenWhenTheKeyChanged) {
  ASSERT_TRUE(addTransaction("01", "T1", "Uno"));
  ASSERT_TRUE(addTransaction("01", "T2", "Dos"));
  Record& r = buffer("TRF");
  r["TRF:COMPANIA"] = "01";
  r["TRF:TRANSACCION"] = "T1";
  ASSERT_TRUE(store::fetch(r, key("TRF", "TRFLLAVE")));
  r["TRF:TRANSACCION"] = "T3";
  // The row is found by its position, T1, and given the new code T3. A search by the current key
  // field would look for T3 and find no row.
  ASSERT_TRUE(store::update(r));
  EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRF WHERE TRANSACCION = 'T1'"), 0);
  EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRF WHERE TRANSACCION = 'T3' AND DESCRIPCION = 'Uno'"), 1);
  // Still two rows: T1 was renamed, not copied, and T2 was left alone.
  EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRF"), 2);
}

TEST_F(StoreTest, DuplicateKeyIsRefusedWithTheTableAndKeyAndNothingIsWritten) {
  ASSERT_TRUE(addTransaction("01", "T1", "Original"));
  DataStatus st = addTransaction("01", "T1", "Copia");
  EXPECT_EQ(st.code, DataStatus::DuplicateKey);
  // The message gives the table's description, then the table and key codes.
  EXPECT_EQ(st.message, "Ya existe un registro con la misma llave en Transacciones Financieras (TRF:TRFLLAVE)");
  EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRF WHERE DESCRIPCION = 'Copia'"), 0);

  // A key change onto a taken key is refused too, and the row keeps its values.
  ASSERT_TRUE(addTransaction("01", "T2", "Otra"));
  Record& r = buffer("TRF");
  r["TRF:COMPANIA"] = "01";
  r["TRF:TRANSACCION"] = "T2";
  ASSERT_TRUE(store::fetch(r, key("TRF", "TRFLLAVE")));
  r["TRF:TRANSACCION"] = "T1";
  // The description changes along with the key, so the count below shows whether part of a refused
  // update was written.
  r["TRF:DESCRIPCION"] = "Cambiada";
  EXPECT_EQ(store::update(r).code, DataStatus::DuplicateKey);
  EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRF WHERE DESCRIPCION = 'Cambiada'"), 0);
}

TEST_F(StoreTest, UniqueSecondaryKeysAreRefusedAsWell) {
  ASSERT_TRUE(addBank("01"));
  Record bankConcept(Catalog::instance().table("CPB"));
  bankConcept["CPB:CPTBCO"] = "C1";
  ASSERT_TRUE(store::insert(bankConcept));
  Record r(Catalog::instance().table("CPBC"));
  r["CPBC:CPTBCO"] = "C1";
  r["CPBC:BANCO"] = "01";
  ASSERT_TRUE(store::insert(r));
  // Concept and bank stay as inserted, so the second insert meets a taken key although the
  // description differs.
  r["CPBC:DESCRIPCION"] = "otra";
  DataStatus st = store::insert(r);
  EXPECT_EQ(st.code, DataStatus::DuplicateKey);
  EXPECT_NE(st.message.find("Equivalencias de Conciliación"), std::string::npos);

  // The database finds the taken key; the message names it, not the primary key.
  ASSERT_TRUE(addTransaction("01", "T1", "Con líneas"));
  ASSERT_TRUE(addTemplateLine("01", "T1", "IMP", 1));
  // The imputation differs from that of the first line, so the primary key is free. What clashes
  // is item 1 of the same transaction, held by TRFILLAVE2.
  DataStatus item = addTemplateLine("01", "T1", "OTRA", 1);
  EXPECT_EQ(item.code, DataStatus::DuplicateKey);
  EXPECT_NE(item.message.find("(TRFI:TRFILLAVE2)"), std::string::npos) << item.message;
  EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRFI WHERE IMPUTACION = 'OTRA'"), 0);

  // A line moved onto another line's item: the message names the key it would take.
  ASSERT_TRUE(addTemplateLine("01", "T1", "OTRA", 2));
  Record& line = buffer("TRFI");
  line["TRFI:COMPANIA"] = "01";
  line["TRFI:TRANSACCION"] = "T1";
  line["TRFI:IMPUTACION"] = "OTRA";
  line["TRFI:ITEM"] = 2;
  ASSERT_TRUE(store::fetch(line, key("TRFI", "TRFILLAVE")));
  line["TRFI:ITEM"] = 1;
  DataStatus moved = store::update(line);
  EXPECT_EQ(moved.code, DataStatus::DuplicateKey);
  EXPECT_NE(moved.message.find("(TRFI:TRFILLAVE2)"), std::string::npos) << moved.message;
  // countRows returns the number the query selects, here the item itself: the refused move left it
  // at 2.
  EXPECT_EQ(countRows("SELECT ITEM FROM TRFI WHERE IMPUTACION = 'OTRA'"), 2);
}

TEST_F(StoreTest, AParentWithChildrenRefusesDeleteAndKeyChange) {
  ASSERT_TRUE(addTransaction("01", "T1", "Con líneas"));
  ASSERT_TRUE(addTemplateLine("01", "T1", "IMP", 1));
  Record& r = buffer("TRF");
  r["TRF:COMPANIA"] = "01";
  r["TRF:TRANSACCION"] = "T1";
  ASSERT_TRUE(store::fetch(r, key("TRF", "TRFLLAVE")));

  // The template line still names T1, and the message must tell the user which table holds it.
  DataStatus del = store::remove(r);
  EXPECT_EQ(del.code, DataStatus::HasChildren);
  EXPECT_NE(del.message.find("Plantillas de Transacciones Financieras"), std::string::npos) << del.message;

  // A new code would leave the line pointing at a transaction that no longer exists, so the change
  // is refused like the delete.
  r["TRF:TRANSACCION"] = "T2";
  DataStatus change = store::update(r);
  EXPECT_EQ(change.code, DataStatus::HasChildren);
  EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRF WHERE TRANSACCION = 'T1'"), 1);

  // A change that keeps the linked fields goes through.
  r["TRF:TRANSACCION"] = "T1";
  r["TRF:DESCRIPCION"] = "Nueva";
  // No new fetch is needed: the refused update left the record positioned on the T1 row.
  EXPECT_TRUE(store::update(r));
}

TEST_F(StoreTest, DeleteRemovesTheRowLastReadOnceItHasNoChildren) {
  ASSERT_TRUE(addTransaction("01", "T1", "Borrar"));
  ASSERT_TRUE(addTemplateLine("01", "T1", "IMP", 1));
  Record& line = buffer("TRFI");
  line["TRFI:COMPANIA"] = "01";
  line["TRFI:TRANSACCION"] = "T1";
  line["TRFI:IMPUTACION"] = "IMP";
  line["TRFI:ITEM"] = 1;
  ASSERT_TRUE(store::fetch(line, key("TRFI", "TRFILLAVE")));
  // The line has to go first; while it exists, removing the transaction answers HasChildren.
  ASSERT_TRUE(store::remove(line));

  Record& r = buffer("TRF");
  r["TRF:COMPANIA"] = "01";
  r["TRF:TRANSACCION"] = "T1";
  ASSERT_TRUE(store::fetch(r, key("TRF", "TRFLLAVE")));
  ASSERT_TRUE(store::remove(r));
  EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRF"), 0);
  // The record still carries the T1 values, but the row is gone: a second delete reports NotFound,
  // not success.
  EXPECT_EQ(store::remove(r).code, DataStatus::NotFound);
}

TEST_F(StoreTest, AliasWritesAndReadsTheSameTable) {
  Record& bank = buffer("BCO");
  bank["BCO:BANCO"] = "01";
  bank["BCO:DESCRIPCION"] = "Banco Uno";
  ASSERT_TRUE(store::insert(bank));
  Record& alias = buffer("A_BCO");
  alias["A_BCO:BANCO"] = "01";
  // The alias has field and key names of its own, prefixed A_BCO, yet finds the row written
  // through BCO.
  ASSERT_TRUE(store::fetch(alias, key("A_BCO", "A_BCO:BCOLLAVE")));
  EXPECT_EQ(alias["A_BCO:DESCRIPCION"].str(), "Banco Uno");
  EXPECT_EQ(bank["BCO:DESCRIPCION"].str(), "Banco Uno");
  // Two separate records, so table and alias can hold different rows at the same time.
  EXPECT_NE(&alias, &bank);
}

TEST_F(StoreTest, ConsecutiveNumbersAreAssignedOnInsert) {
  ASSERT_TRUE(addBank("01"));
  Record r(Catalog::instance().table("BCOA"));
  r["BCOA:BANCO"] = "01";
  r["BCOA:BANCO_REF"] = "02";
  ASSERT_TRUE(store::insert(r));
  // The number was left unset; insert chose 1 and wrote it back into the record.
  EXPECT_EQ(r["BCOA:CNSBCOA"].integer(), 1);
  // The record still holds the 1 it was given, so the field returns to 0 before the record serves
  // for a second row, which gets 2.
  r["BCOA:CNSBCOA"] = 0;
  r["BCOA:BANCO_REF"] = "03";
  ASSERT_TRUE(store::insert(r));
  EXPECT_EQ(r["BCOA:CNSBCOA"].integer(), 2);
}

TEST_F(StoreTest, AssignRowFillsFieldsByColumnNameWithoutRegardToCase) {
  Record r(Catalog::instance().table("TRF"));
  // Names and values pair up by place. OTRA matches no field, so its "x" is passed over and PLAZO
  // still takes the fourth value, the text "15" read as the number 15.
  store::assignRow(r, {"compania", "Transaccion", "OTRA", "PLAZO"}, {"01", "T1", "x", "15"});
  EXPECT_EQ(r["TRF:COMPANIA"].str(), "01");
  EXPECT_EQ(r["TRF:TRANSACCION"].str(), "T1");
  EXPECT_EQ(r["TRF:PLAZO"].integer(), 15);
}

}  // namespace
}  // namespace kopa
