// The test database of one test program. With KOPA2_TEST_DB (a "postgresql://..." setting) the
// program works in a schema of its own, named after its process, that every session selects
// through its search path and that is dropped when the program ends; else a fresh SQLite file.
#include <kopa/testing/test_database.h>

#include <kopa/data/database.h>
#include <kopa/data/globals.h>
#include <kopa/data/record.h>

#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <unistd.h>

namespace kopa::testing {

namespace {

struct TestDatabase {
  std::string setting;
  std::string schema;            // PostgreSQL only
  std::string serverConnection;  // PostgreSQL only: the server's setting without our schema
  std::filesystem::path folder;  // SQLite only
};

TestDatabase& testDatabase() {
  static TestDatabase db;
  return db;
}

std::string randomSuffix() {
  std::random_device rd;
  std::uniform_int_distribution<unsigned> d(0, 0xFFFFFF);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06x", d(rd));
  return buf;
}

// The setting with every session's search path on `schema`.
std::string withSearchPath(const std::string& setting, const std::string& schema) {
  std::string conn = Database::postgresConnectString(setting);
  if (conn != setting) return setting + " options='-c search_path=" + schema + "'";
  std::string sep = setting.find('?') == std::string::npos ? "?" : "&";
  return setting + sep + "options=-c%20search_path%3D" + schema;
}

void runOnServer(const std::string& sql) {
  soci::session s(soci::postgresql, Database::postgresConnectString(testDatabase().serverConnection));
  s << "SET client_min_messages = warning";
  s << sql;
}

void cleanUp() {
  TestDatabase& db = testDatabase();
  try {
    if (!db.schema.empty()) runOnServer("DROP SCHEMA IF EXISTS " + db.schema + " CASCADE");
  } catch (...) {
    // The throw-away cluster goes away with its schemas anyway.
  }
  std::error_code ignored;
  if (!db.folder.empty()) std::filesystem::remove_all(db.folder, ignored);
}

void prepare() {
  TestDatabase& db = testDatabase();
  const char* server = std::getenv("KOPA2_TEST_DB");
  if (server && *server) {
    db.serverConnection = server;
    db.schema = "t" + std::to_string(::getpid()) + "_" + randomSuffix();
    runOnServer("CREATE SCHEMA " + db.schema);
    db.setting = withSearchPath(server, db.schema);
  } else {
    std::string pattern = (std::filesystem::temp_directory_path() / "kopa2-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    db.folder = pattern;
    db.setting = "sqlite:" + (db.folder / "kopa2.db").string();
  }
  std::atexit(cleanUp);
  Database::open(db.setting, Database::OpenMode::CreateMissing);
}

}  // namespace

void openTestDatabase() {
  static std::once_flag once;
  std::call_once(once, prepare);
}

bool onPostgres() {
  const char* server = std::getenv("KOPA2_TEST_DB");
  return server && *server;
}

std::string testDatabaseSetting() {
  openTestDatabase();
  return testDatabase().setting;
}

std::string testSchema() {
  openTestDatabase();
  return testDatabase().schema;
}

void emptyAllTables() {
  openTestDatabase();
  std::string tables;
  for (const auto& t : Catalog::instance().tables())
    if (!t.isAlias()) tables += (tables.empty() ? "" : ", ") + t.sqlName;
  if (onPostgres()) {
    DataStatus st = Database::execute("TRUNCATE " + tables);
    if (!st) throw std::runtime_error("cannot empty the tables: " + st.message);
    return;
  }
  // One transaction: one write to the disk instead of one per table.
  soci::session& s = Database::session();
  soci::transaction tx(s);
  for (const auto& t : Catalog::instance().tables())
    if (!t.isAlias()) s << "DELETE FROM " + t.sqlName;
  tx.commit();
}

void DatabaseTest::SetUp() {
  openTestDatabase();
  emptyAllTables();
  resetGlobals();
  clearThreadBuffers();
  waq::USUARIO().set("tester");
  waq::APLICACION().set("KOPA2");
  glo::CIAUSR().set("01");
}

void DatabaseTest::TearDown() {}

}  // namespace kopa::testing
