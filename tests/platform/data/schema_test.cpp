/*
 * Checks that the database holds the tables as they are declared, and when the set-up that makes
 * them runs. The first tests run queries against the declared tables; the next ones grow a scratch
 * table, TEVOL, and read Database::schemaStatements() to tell a set-up that did work from one that
 * found nothing to do. The last ones open databases whose tables are absent or marked as another
 * version's and expect a refusal. Tests that add TEVOL drop it before judging what they read,
 * since a failed ASSERT leaves the test at once.
 */
#include "data_fixture.h"

namespace kopa {
namespace {

class SchemaTest : public testing::DatabaseTest {};

TEST_F(SchemaTest, EveryDeclaredTableHasEveryDeclaredColumn) {
  for (const auto& t : Catalog::instance().tables()) {
    // An alias is a second name for another table, so it has no columns of its own to look for.
    if (t.isAlias()) continue;
    // Builds "SELECT T.A, T.B FROM T WHERE 1 = 0". The condition is false for all rows, so nothing
    // is read, yet the database must still resolve each name: a missing column fails the query.
    std::string sql = "SELECT " + [&] {
      std::string cols;
      for (const auto& f : t.fields) cols += (cols.empty() ? "" : ", ") + t.sqlName + "." + f.column();
      return cols;
    }() + " FROM " + t.sqlName + " WHERE 1 = 0";
    Database::Rows rows;
    DataStatus st = Database::query(sql, rows);
    EXPECT_TRUE(st) << t.code << ": " << st.message;
  }
}

TEST_F(SchemaTest, StatementsOfTheFormsRunAsWritten) {
  const char* statements[] = {
      "SELECT * FROM IPFR WHERE IPFR.COMPANIA = '01' AND IPFR.IMPUTACION = 'X'",
      "SELECT * FROM DTUP WHERE DTUP.COMPANIA = '01' AND DTUP.INDICEPAPA = 'Ccosto' AND DTUP.CODIGOPAPA = '1'",
      "SELECT * FROM TRFI  WHERE TRFI.COMPANIA = '01' AND TRFI.TRANSACCION = 'T' ORDER BY TRFI.PRIORIDAD ",
      "SELECT * FROM TRFI  WHERE TRFI.COMPANIA = '01' AND TRFI.TRANSACCION = 'T' ORDER BY TRFI.ITEM ",
      "SELECT * FROM PDRI WHERE PDRI.PROCESO = 'P'",
      "SELECT * FROM TRC  WHERE  TRC.COMPANIA = '01' ORDER BY TRC.INDICE",
      "SELECT * FROM IPF WHERE POLCONTABLE LIKE '%'",
      "SELECT * FROM TRFP WHERE COMPANIA = '01' AND TRANSACCION = 'T' AND IMPUTACION = 'I' AND ITEM = '3'",
      "SELECT * FROM FPF WHERE FUENTE ='F'",
  };
  for (const char* sql : statements) {
    // A new cursor per statement: the previous one is destroyed before the next opens. No row is
    // fetched, so the tables may be empty.
    SqlCursor cursor;
    DataStatus st = cursor.open(sql);
    EXPECT_TRUE(st) << sql << "\n" << st.message;
  }
}

TEST_F(SchemaTest, AColumnDeclaredLaterJoinsAnExistingTable) {
  const TableDecl before = TableBuilder("TEVOL", "Tabla que crece")
                               .field("CODIGO", cstring(5))
                               .key("TEVOLLLAVE", {"CODIGO"})
                               .build();
  const TableDecl after = TableBuilder("TEVOL", "Tabla que crece")
                              .field("CODIGO", cstring(5))
                              .field("NOMBRE", cstring(21))
                              .field("CANTIDAD", longField())
                              .key("TEVOLLLAVE", {"CODIGO"})
                              .key("TEVOLLLAVE1", {"NOMBRE"}, false)
                              .build();
  // A TEVOL left by an interrupted run might already have the later columns, and the test would
  // then prove nothing.
  ASSERT_TRUE(Database::execute("DROP TABLE IF EXISTS TEVOL"));
  Database::createTable(before);
  // This row is older than the new columns, so it shows what they hold in rows already stored.
  ASSERT_TRUE(Database::execute("INSERT INTO TEVOL (CODIGO) VALUES ('A')"));
  Database::createTable(after);
  Database::Rows rows;
  DataStatus st = Database::query("SELECT CODIGO, NOMBRE, CANTIDAD FROM TEVOL", rows);
  ASSERT_TRUE(Database::execute("DROP TABLE TEVOL"));
  ASSERT_TRUE(st) << st.message;
  // The old row reads as empty text in NOMBRE and as 0 in CANTIDAD.
  EXPECT_EQ(rows.rows, (std::vector<std::vector<std::string>>{{"A", "", "0"}}));
}

TEST_F(SchemaTest, CreatingTheSchemaAgainKeepsTheRows) {
  ASSERT_TRUE(test::addTransaction("01", "T1", "Uno"));
  Database::createSchema();
  EXPECT_EQ(test::countRows("SELECT COUNT(*) FROM TRF"), 1);
}


// The declarations with one more table, TEVOL, as another version of the program declares them.
std::vector<TableDecl> declarationsWith(const TableDecl& extra) {
  // A copy: the catalog's own list does not gain the extra table.
  std::vector<TableDecl> tables = Catalog::instance().tables();
  tables.push_back(extra);
  return tables;
}

TEST_F(SchemaTest, AStartOnACurrentSchemaRunsNoSchemaStatement) {
  Database::createSchema();
  // The fixture leaves the schema current, so even the explicit call above had nothing to run.
  EXPECT_EQ(Database::schemaStatements(), 0);
  Database::close();
  Database::open(testing::testDatabaseSetting());
  EXPECT_EQ(Database::schemaStatements(), 0);
}

TEST_F(SchemaTest, ANewColumnOrKeyInTheDeclarationsRunsTheSetUpOnce) {
  ASSERT_TRUE(Database::execute("DROP TABLE IF EXISTS TEVOL"));
  TableBuilder grown("TEVOL", "Tabla que crece");
  // The same builder is extended and built again below, so each stage differs from the one before
  // by a single column or key.
  grown.field("CODIGO", cstring(5)).key("TEVOLLLAVE", {"CODIGO"});
  Database::createSchema(declarationsWith(grown.build()));
  ASSERT_GT(Database::schemaStatements(), 0);
  ASSERT_TRUE(Database::execute("INSERT INTO TEVOL (CODIGO) VALUES ('A')"));

  grown.field("NOMBRE", cstring(21));
  Database::createSchema(declarationsWith(grown.build()));
  EXPECT_GT(Database::schemaStatements(), 0) << "a new column is a new schema";
  Database::createSchema(declarationsWith(grown.build()));
  // Back to 0 with the same declarations: the count is that of the latest set-up, not a running
  // total.
  EXPECT_EQ(Database::schemaStatements(), 0);
  grown.key("TEVOLLLAVE1", {"NOMBRE"}, false);
  Database::createSchema(declarationsWith(grown.build()));
  EXPECT_GT(Database::schemaStatements(), 0) << "a new key is a new schema";

  Database::Rows rows;
  DataStatus st = Database::query("SELECT CODIGO, NOMBRE FROM TEVOL", rows);
  ASSERT_TRUE(Database::execute("DROP TABLE TEVOL"));
  // The declarations without TEVOL differ from those last set up, so this runs statements again
  // and leaves the schema current for the catalog alone.
  Database::createSchema();
  EXPECT_GT(Database::schemaStatements(), 0);
  ASSERT_TRUE(st) << st.message;
  EXPECT_EQ(rows.rows, (std::vector<std::vector<std::string>>{{"A", ""}}));
}

TEST_F(SchemaTest, ATableDroppedWithEveryOtherIsMadeAgainOnTheNextStart) {
  Database::dropAll();
  // Had dropAll left behind the record that the schema is current, this call would run nothing and
  // the insert below would find no table.
  Database::createSchema();
  EXPECT_GT(Database::schemaStatements(), 0);
  ASSERT_TRUE(test::addTransaction("01", "T1", "Uno"));
  EXPECT_EQ(test::countRows("SELECT COUNT(*) FROM TRF"), 1);
}

}  // namespace
}  // namespace kopa

namespace kopa {
namespace {

// Tables of another version of the program are brought up to date only by --init.
TEST_F(SchemaTest, AStartOnTablesOfAnotherVersionIsRefusedUntilInitBringsThemUpToDate) {
  // Just the recorded version changes; the tables stay as they are, so the refusal comes from the
  // record and not from a missing column.
  ASSERT_TRUE(Database::execute("UPDATE DATA_VERSIONS SET VALUE = 'otra' WHERE NAME = 'schema'"));
  try {
    Database::open(testing::testDatabaseSetting());
    FAIL() << "opened";
  } catch (const DatabaseNotInitialised& e) {
    EXPECT_NE(std::string(e.what()).find("son de otra versión de KOPA2: se ponen al día con --init"), std::string::npos)
        << e.what();
  }
  Database::open(testing::testDatabaseSetting(), Database::OpenMode::CreateMissing);
  // A plain open throws if the tables are still taken for another version's, so returning from
  // here is itself a check.
  Database::open(testing::testDatabaseSetting());
  EXPECT_GT(test::countRows("SELECT COUNT(*) FROM DATA_VERSIONS WHERE NAME = 'schema' AND VALUE <> 'otra'"), 0);
}

// A PostgreSQL database of another program, or libpq's default one for an empty setting.
TEST_F(SchemaTest, AStartOnAPostgresDatabaseWithoutTheProgramsTablesCreatesNothingInIt) {
  if (!testing::onPostgres()) GTEST_SKIP() << "on PostgreSQL only: an SQLite file holds no other program's schema";
  std::string other = testing::testSchema() + "_otro";
  ASSERT_TRUE(Database::execute("CREATE SCHEMA " + other));
  ASSERT_TRUE(Database::execute("CREATE TABLE " + other + ".CLIENTES (NOMBRE TEXT)"));
  std::string foreign = testing::testDatabaseSetting();
  // "search_path=" is 12 characters long, so the replacement starts at the schema's first letter:
  // search_path=abc becomes search_path=abc_otro. The setting must name the test schema right
  // after it.
  foreign.replace(foreign.find("search_path=") + 12, testing::testSchema().size(), other);
  auto tablesIn = [](const std::string& schema) {
    return test::countRows("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = '" + schema + "'");
  };
  // Counted beforehand, because "public" may hold tables that have nothing to do with this test.
  int inPublic = tablesIn("public");
  for (const std::string& setting : {foreign, std::string("postgresql://")}) {
    SCOPED_TRACE(setting);
    try {
      Database::open(setting);
      ADD_FAILURE() << "opened";
    } catch (const DatabaseNotInitialised& e) {
      EXPECT_NE(std::string(e.what()).find("no tiene las tablas de KOPA2: se crean con --init"), std::string::npos)
          << e.what();
    }
  }
  // The one table is CLIENTES, made above. The count runs on the test database, still in use after
  // the refused opens.
  EXPECT_EQ(tablesIn(other), 1);
  EXPECT_EQ(tablesIn("public"), inPublic);
  ASSERT_TRUE(Database::execute("DROP SCHEMA " + other + " CASCADE"));
}

}  // namespace
}  // namespace kopa
