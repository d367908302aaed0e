// The SQLite database file: opened only when it is there, created only when asked, and then for
// its user alone (it holds every user's password hash).
#include "data_fixture.h"

#include <kopa/testing/test_files.h>

#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <fstream>
#include <sys/stat.h>

namespace kopa {
namespace {

namespace fs = std::filesystem;

using testing::fileMode;

class DatabaseFileTest : public ::testing::Test {
protected:
  void SetUp() override { testing::openTestDatabase(); }
  void TearDown() override { Database::open(testing::testDatabaseSetting()); }
  testing::TestFolder folder{"kopa2-file-test"};
};

TEST_F(DatabaseFileTest, AFileThatIsNotThereIsRefusedByNameAndNotCreated) {
  const fs::path missing = folder / "mal-escrita.db";
  try {
    Database::open("sqlite:" + missing.string());
    FAIL() << "opened";
  } catch (const DatabaseMissing& e) {
    EXPECT_EQ(std::string(e.what()), "No existe la base de datos \"" + missing.string() + "\"");
  }
  EXPECT_FALSE(fs::exists(missing));
  // The database in use is untouched.
  EXPECT_TRUE(Database::execute("SELECT 1 FROM TRF"));
}

TEST_F(DatabaseFileTest, ANewDatabaseIsItsUsersAloneWithTheFoldersMadeForIt) {
  ::umask(022);
  const fs::path file = folder.path() / "datos" / "kopa2" / "nueva.db";
  Database::open("sqlite:" + file.string(), Database::OpenMode::CreateMissing);
  ASSERT_TRUE(test::addTransaction("01", "T1", "Primera"));
  EXPECT_EQ(fileMode(folder / "datos"), 0700u);
  EXPECT_EQ(fileMode(folder / "datos" / "kopa2"), 0700u);
  EXPECT_EQ(fileMode(file), 0600u);
  for (const char* companion : {"-wal", "-shm"}) EXPECT_EQ(fileMode(file.string() + companion), 0600u) << companion;
  // Made once, it opens as any existing database, with what was written.
  Database::open("sqlite:" + file.string());
  EXPECT_EQ(test::countRows("SELECT COUNT(*) FROM TRF"), 1);
}

TEST_F(DatabaseFileTest, ADatabaseThatCannotBeCreatedIsNamedInTheMessage) {
  const std::string file = "/dev/null/kopa2.db";
  try {
    Database::open("sqlite:" + file, Database::OpenMode::CreateMissing);
    FAIL() << "opened";
  } catch (const DatabaseUnavailable& e) {
    EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
  }
  EXPECT_TRUE(Database::execute("SELECT 1 FROM TRF"));
}

}  // namespace
}  // namespace kopa

namespace kopa {
namespace {

std::string bytesOf(const fs::path& file) { return testing::fileText(file); }

// Only --init makes the program's tables: a start on a file that does not hold them is refused
// with a message that names --init, and the file is left byte for byte as it was, without the
// companions a database in use gets.
TEST_F(DatabaseFileTest, AStartWithoutInitOnAFileWithoutTheProgramsTablesWritesNothing) {
  const fs::path empty = folder / "vacia.db", foreign = folder / "otra.db";
  std::ofstream(empty.string()).flush();
  {
    soci::session other(soci::sqlite3, "db=\"" + foreign.string() + "\"");
    other << "CREATE TABLE CLIENTES (NOMBRE TEXT)";
  }
  for (const fs::path& file : {empty, foreign}) {
    SCOPED_TRACE(file.string());
    std::string before = bytesOf(file);
    try {
      Database::open("sqlite:" + file.string());
      ADD_FAILURE() << "opened";
    } catch (const DatabaseNotInitialised& e) {
      EXPECT_EQ(std::string(e.what()), "La base de datos \"" + file.string() +
                                           "\" no tiene las tablas de KOPA2: se crean con --init o --init-demo");
    }
    EXPECT_EQ(bytesOf(file), before);
    for (const char* companion : {"-wal", "-shm", "-journal"}) EXPECT_FALSE(fs::exists(file.string() + companion));
    EXPECT_TRUE(Database::execute("SELECT 1 FROM TRF")) << "the database in use is as it was";
  }
  // --init makes them in the empty file.
  Database::open("sqlite:" + empty.string(), Database::OpenMode::CreateMissing);
  Database::open("sqlite:" + empty.string());
  EXPECT_EQ(test::countRows("SELECT COUNT(*) FROM TRF"), 0);
}

}  // namespace
}  // namespace kopa
