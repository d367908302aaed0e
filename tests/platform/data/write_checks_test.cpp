// The checks a write carries: no update or delete of a row another user changed since it was
// read, and no child without its parent.
#include "data_fixture.h"

#include <thread>

namespace kopa {
namespace {

using test::addTemplateLine;
using test::addTransaction;
using test::countRows;
using test::key;

// The helpers read rows by key into a fresh buffer, so each buffer carries its own reading of the
// row. A later update or remove is judged against that reading, which is why the tests fix the
// order: read, let someone else write, then write from the old buffer.
class WriteChecksTest : public testing::DatabaseTest {
protected:
  // T1 of company 01 read into a buffer, as a form holds it.
  Record readTransaction(const std::string& code = "T1") {
    Record r(Catalog::instance().table("TRF"));
    r["TRF:COMPANIA"] = "01";
    r["TRF:TRANSACCION"] = code;
    // An EXPECT, since the function returns a value and gtest's ASSERT macros only work in
    // functions returning void.
    EXPECT_TRUE(store::fetch(r, key("TRF", "TRFLLAVE")));
    return r;
  }
  // Line 1 of concept C of a transaction of company 01, read.
  static Record readLine(const std::string& transaction) {
    Record line(Catalog::instance().table("TRFI"));
    line["TRFI:COMPANIA"] = "01";
    line["TRFI:TRANSACCION"] = transaction;
    line["TRFI:IMPUTACION"] = "C";
    line["TRFI:ITEM"] = 1;
    EXPECT_TRUE(store::fetch(line, key("TRFI", "TRFILLAVE")));
    return line;
  }
  // Another user, on a session of their own, changes or deletes T1.
  static void anotherUser(const std::function<void(Record&)>& change, bool remove = false) {
    // Joining at once makes the other user's write finish before the caller goes on, so it falls
    // between the test's read and its own write. The change runs before a removal too, so callers
    // that only delete pass an empty one.
    std::thread([&] {
      Record theirs(Catalog::instance().table("TRF"));
      theirs["TRF:COMPANIA"] = "01";
      theirs["TRF:TRANSACCION"] = "T1";
      ASSERT_TRUE(store::fetch(theirs, key("TRF", "TRFLLAVE")));
      change(theirs);
      ASSERT_TRUE(remove ? store::remove(theirs) : store::update(theirs));
    }).join();
  }
};

TEST_F(WriteChecksTest, AChangeOrDeleteOfARowAnotherUserChangedIsRefusedAndWritesNothing) {
  struct Case {
    const char* what;
    std::function<void(Record&)> theirs;  // the other user's change of any column
  };
  // Neither column is the one the test itself writes, AMORTIZACION. A check limited to the columns
  // being saved would miss both changes and let the update through.
  const Case cases[] = {{"descripción", [](Record& r) { r["TRF:DESCRIPCION"] = "De otro"; }},
                        {"plazo", [](Record& r) { r["TRF:PLAZO"] = 99; }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both rounds use the key T1, and the row counts below expect exactly one row.
    ASSERT_TRUE(Database::execute("DELETE FROM TRF"));
    ASSERT_TRUE(addTransaction("01", "T1", "Original", 30));
    Record mine = readTransaction();
    // A second buffer is read before the other user writes, so the delete is tested on an old
    // reading of its own and not on a buffer that has already been through a refused update.
    Record toDelete = readTransaction();
    anotherUser(c.theirs);

    mine["TRF:AMORTIZACION"] = 7;
    DataStatus st = store::update(mine);
    EXPECT_EQ(st.code, DataStatus::Changed);
    EXPECT_EQ(st.message,
              "Otro usuario cambió el registro de Transacciones Financieras después de que usted lo leyó: no se "
              "guardaron sus cambios. Cancele y vuelva a abrir el registro para ver sus datos actuales.");
    EXPECT_EQ(mine["TRF:AMORTIZACION"].integer(), 7);  // the buffer keeps what the user made of it
    // The refusal must be whole: the row must not have taken even the column nobody else touched.
    EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRF WHERE AMORTIZACION = 7"), 0);
    // Insisting changes nothing: the buffer still holds the row as it was read.
    EXPECT_EQ(store::update(mine).code, DataStatus::Changed);

    DataStatus del = store::remove(toDelete);
    EXPECT_EQ(del.code, DataStatus::Changed);
    EXPECT_NE(del.message.find("no se borró"), std::string::npos) << del.message;
    EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRF"), 1);

    // Read again, the change goes through and keeps the other user's.
    Record again = readTransaction();
    // The same edit as before, now made on a buffer whose reading includes the other user's
    // change.
    again["TRF:AMORTIZACION"] = 7;
    ASSERT_TRUE(store::update(again));
    // The OR serves both rounds: the first leaves DESCRIPCION as 'De otro', the second leaves
    // PLAZO at 99. Saving AMORTIZACION must not put back the old value of either.
    EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRF WHERE AMORTIZACION = 7 AND (DESCRIPCION = 'De otro' OR PLAZO = 99)"),
              1);
    // What it wrote is its new reading: a second save of the same buffer is no conflict.
    again["TRF:PLAZO"] = 5;
    EXPECT_TRUE(store::update(again));
    // The delete also goes by the reading renewed by the last update, so no fetch is needed
    // between them.
    EXPECT_TRUE(store::remove(again));
  }
}

TEST_F(WriteChecksTest, ARowAnotherUserDeletedIsReportedGone) {
  ASSERT_TRUE(addTransaction("01", "T1", "Original"));
  Record mine = readTransaction();
  // The change is empty because only the deletion matters here.
  anotherUser([](Record&) {}, true);
  mine["TRF:DESCRIPCION"] = "Mía";
  // A vanished row has a status of its own, NotFound, distinct from the Changed given for a row
  // that is still there with other values.
  EXPECT_EQ(store::update(mine).code, DataStatus::NotFound);
  EXPECT_EQ(store::remove(mine).code, DataStatus::NotFound);
  // The refused update must not bring the deleted row back.
  EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRF"), 0);
}

TEST_F(WriteChecksTest, ARowReadUnchangedIsWrittenWhateverItsValues) {
  // Every type, and texts written by other means with trailing blanks, compare equal to their reading.
  ASSERT_TRUE(Database::execute(
      "INSERT INTO BCT (BANCO, SUCURSAL, CTA_BCO, PROPIETARIO, TARIFA, F_APERTURA) VALUES ('01', '02', '3', 'Ana  ', "
      "0.1, 80000)"));
  ASSERT_TRUE(Database::execute("INSERT INTO BCU (BANCO, SUCURSAL) VALUES ('01', '02')"));
  Record account(Catalog::instance().table("BCT"));
  account["BCT:BANCO"] = "01";
  account["BCT:SUCURSAL"] = "02";
  account["BCT:CTA_BCO"] = "3";
  ASSERT_TRUE(store::fetch(account, key("BCT", "BCTLLAVE")));
  // Seventeen significant digits are about as many as a double can hold. The next update succeeds
  // only if the value kept as the new reading equals the stored one, which a comparison through
  // shortened text could spoil.
  account["BCT:TARIFA"] = 1234567.0123456789;
  DataStatus st = store::update(account);
  ASSERT_TRUE(st) << st.message;
  account["BCT:PROPIETARIO"] = "Luis";
  st = store::update(account);
  ASSERT_TRUE(st) << st.message;
  // F_APERTURA was not touched in the buffer, so two updates must leave it at 80000.
  EXPECT_EQ(countRows("SELECT COUNT(*) FROM BCT WHERE PROPIETARIO = 'Luis' AND F_APERTURA = 80000"), 1);
}

TEST_F(WriteChecksTest, NullsAProgramLeftInATableCompareAsTheBufferReadThem) {
  // A table made by another program, whose columns take NULL.
  static const TableDecl t = TableBuilder("TNULOS", "Tabla con Nulos")
                                 .field("CODIGO", cstring(6))
                                 .field("TEXTO", cstring(10))
                                 .field("NUMERO", longField())
                                 .key("TNULOSLLAVE", {"CODIGO"})
                                 .build();
  // A run that stopped at an assertion would not have reached the drop at the end of the test.
  ASSERT_TRUE(Database::execute("DROP TABLE IF EXISTS TNULOS"));
  ASSERT_TRUE(Database::execute("CREATE TABLE TNULOS (CODIGO TEXT PRIMARY KEY, TEXTO TEXT, NUMERO INTEGER)"));
  // TEXTO and NUMERO are left NULL. In SQL a NULL is never equal to a value, so a plain comparison
  // with what the buffer holds would match no row and report a change nobody made.
  ASSERT_TRUE(Database::execute("INSERT INTO TNULOS (CODIGO) VALUES ('A')"));
  Record r(t);
  r["CODIGO"] = "A";
  ASSERT_TRUE(store::fetch(r, t.primaryKey()));
  r["NUMERO"] = 5;
  DataStatus st = store::update(r);
  EXPECT_TRUE(st) << st.message;
  EXPECT_EQ(countRows("SELECT NUMERO FROM TNULOS"), 5);
  ASSERT_TRUE(Database::execute("DROP TABLE TNULOS"));
}

// The relations come from the catalog, so one declared later is tested without adding anything
// here.
TEST_F(WriteChecksTest, EveryDeclaredChildIsRefusedWithoutItsParentAndNamesIt) {
  const Catalog& catalog = Catalog::instance();
  for (const RelationDecl& rel : catalog.relations()) {
    SCOPED_TRACE(rel.parent + " -> " + rel.child);
    const TableDecl& child = catalog.table(rel.child);
    const TableDecl& parent = catalog.table(rel.parent);
    Record r(child);
    // Each link pairs a parent's field with the child's. The child's side gets a value that is not
    // blank, because a blank link may be acceptable, as the cashier's is in the last test.
    for (const auto& [p, c] : rel.links) {
      if (r[c].traits().isText()) r[c] = "NADA";
      else r[c] = 9;
    }
    // The child's other parents are there: only this one is missing.
    for (const RelationDecl* other : catalog.parentsOf(rel.child)) {
      // This compares addresses, so it relies on parentsOf giving pointers to the same elements
      // that relations() holds.
      if (other == &rel) continue;
      const TableDecl& otherParent = catalog.table(other->parent);
      std::string columns, values;
      // Column names come from the other parent and values from the child's buffer, so the
      // inserted row is the one the child points to. Text is quoted and numbers are not.
      for (const auto& [p, c] : other->links) {
        columns += (columns.empty() ? "" : ", ") + otherParent.fields[static_cast<size_t>(otherParent.fieldIndex(p))].column();
        values += (values.empty() ? "" : ", ") + (r[c].traits().isText() ? "'" + r[c].clipped() + "'" : r[c].str());
      }
      // The result is not asserted: tables are not emptied between rounds, so the same parent row
      // may already be there.
      Database::execute("INSERT INTO " + otherParent.sqlName + " (" + columns + ") VALUES (" + values + ")");
    }
    DataStatus st = store::insert(r);
    EXPECT_EQ(st.code, DataStatus::NoParent) << st.message;
    // Naming the parent shows that the relation under test caused the refusal and not another of
    // the child's.
    EXPECT_NE(st.message.find(parent.description + " (" + parent.code + ")"), std::string::npos) << st.message;
    EXPECT_EQ(countRows("SELECT COUNT(*) FROM " + child.sqlName), 0);
  }
}

TEST_F(WriteChecksTest, AChildsLinksMayChangeOnlyToAParentThatExists) {
  ASSERT_TRUE(addTransaction("01", "T1", "Uno"));
  ASSERT_TRUE(addTransaction("01", "T2", "Dos"));
  DataStatus st = addTemplateLine("01", "T9", "C", 1);
  EXPECT_EQ(st.code, DataStatus::NoParent);
  EXPECT_EQ(st.message,
            "No se puede guardar el registro de Plantillas de Transacciones Financieras: no existe el registro de "
            "Transacciones Financieras (TRF) al que pertenece (COMPANIA: 01, TRANSACCION: T9).");
  ASSERT_TRUE(addTemplateLine("01", "T1", "C", 1));
  Record line = readLine("T1");
  line["TRFI:TRANSACCION"] = "";
  // A blank transaction counts as a missing parent here, unlike the optional cashier below.
  EXPECT_EQ(store::update(line).code, DataStatus::NoParent);
  EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRFI WHERE TRANSACCION = 'T1'"), 1);
  line["TRFI:TRANSACCION"] = "T2";
  // The same buffer can be mended and saved after a refusal. TRANSACCION is among the fields
  // readLine finds the line by, so the update must locate the row under T1, as it was read, and
  // not under the new T2.
  EXPECT_TRUE(store::update(line));
  EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRFI WHERE TRANSACCION = 'T2'"), 1);
}

TEST_F(WriteChecksTest, AChildWhoseParentIsGoneCanStillBeChangedAndDeleted) {
  // Left by other means: the module never stores it.
  ASSERT_TRUE(Database::execute("INSERT INTO TRFI (COMPANIA, TRANSACCION, IMPUTACION, ITEM) VALUES ('01', 'T9', 'C', 1)"));
  Record line = readLine("T9");
  // PRIORIDAD is not a link. With the links as they were read, the missing T9 does not stop the
  // update.
  line["TRFI:PRIORIDAD"] = 4;
  DataStatus st = store::update(line);
  EXPECT_TRUE(st) << st.message;
  EXPECT_TRUE(store::remove(line));
}

TEST_F(WriteChecksTest, AnAssignmentWithoutACashierIsStoredButNotOneOnAMissingShift) {
  ASSERT_TRUE(Database::execute("INSERT INTO CDJ (CAJA) VALUES ('C1')"));
  ASSERT_TRUE(Database::execute("INSERT INTO TUJ (TURNO) VALUES ('M')"));
  ASSERT_TRUE(Database::execute("INSERT INTO TCJ (CAJA, TURNO) VALUES ('C1', 'M')"));
  Record a(Catalog::instance().table("UTJ"));
  a["UTJ:CAJA"] = "C1";
  a["UTJ:TURNO"] = "M";
  // USUARIO is still blank, and that link may be; the box and shift pair exists in TCJ.
  DataStatus st = store::insert(a);
  EXPECT_TRUE(st) << st.message;
  // Once a cashier is named, it has to exist.
  a["UTJ:USUARIO"] = "NADIE";
  EXPECT_EQ(store::insert(a).code, DataStatus::NoParent);
  a["UTJ:USUARIO"] = "";
  // The box is still C1, so only half of the pair is blank. That does not excuse the link: the
  // pair must exist in TCJ.
  a["UTJ:TURNO"] = "";
  st = store::insert(a);
  EXPECT_EQ(st.code, DataStatus::NoParent);
  EXPECT_NE(st.message.find("Turnos por Caja (TCJ)"), std::string::npos) << st.message;
}

}  // namespace
}  // namespace kopa
