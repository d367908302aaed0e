// The kopa2 program as it is started: what it accepts on its command line, what it prints, and
// the status it ends with.
#include <procedure_test.h>

#include <kopa/data/connection_setting.h>
#include <kopa/data/database.h>
#include <kopa/testing/test_files.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sys/wait.h>

namespace {

using namespace kopa;
namespace fs = std::filesystem;

// A status of -1 stands for a command that did not end by exiting.
struct Ended {
  int status = -1;
  std::string out, err;
};

// Makes one shell word of any text. A quote inside closes the word, adds an escaped quote and
// opens it again: it's becomes 'it'\''s'. Empty text becomes '', which still counts as an
// argument; the empty --request case depends on that.
std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

using kopa::testing::fileMode;
using kopa::testing::fileText;

class CommandLineTest : public kopa2::testing::ProcedureTest {
protected:
  // Runs the program with no password in its environment unless one is given, reading nothing.
  Ended run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env = {}) {
    // Both variables are removed first, so whatever the test run's own environment holds cannot
    // decide the result. Values given by the test follow as NAME=value and are set after the
    // removal.
    std::string command = "env -u KOPA2_PASSWORD -u KOPA2_DB";
    for (const auto& [name, value] : env) command += " " + quoted(name + "=" + value);
    command += " " + quoted(KOPA2_BINARY);
    for (const auto& a : args) command += " " + quoted(a);
    // The two streams go to separate files because the tests compare each of them on its own, some
    // to the last character.
    command += " </dev/null >" + quoted((folder / "out").string()) + " 2>" + quoted((folder / "err").string());
    int rc = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, so the code has to be extracted. The
    // files are read at once, since the next run writes over them.
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, fileText(folder / "out"), fileText(folder / "err")};
  }
  kopa::testing::TestFolder folder{"kopa2-cli-test"};
};

TEST_F(CommandLineTest, ARequestIsAWholeNumberFrom0To255OrTheProgramEndsSayingSo) {
  // With no database behind the setting, an accepted request still ends the program, with a
  // different message, and no window has to open.
  const std::string missing = "sqlite:" + (folder / "no-existe.db").string();
  // 256 is the first number past the range, and 262 would turn into 6 if it were cut to a byte.
  // The others include forms that a lenient number parser takes whole or in part, such as 6x, +6
  // and 0x6.
  for (const char* bad : {"262", "256", "abc", "6x", "-1", "", " 6", "+6", "1e2", "0x6"}) {
    Ended e = run({"--db", missing, "--user", "u", "--company", "01", "--request", bad, "--script", "/dev/null",
                   "KOPA2:FRMTRF"});
    EXPECT_EQ(e.status, 2) << bad;
    EXPECT_EQ(e.err, std::string("--request admite un número entero de 0 a 255, no \"") + bad + "\"\n");
  }
  // A good number goes on, to the database.
  for (const char* good : {"0", "6", "255", "006"}) {
    Ended e = run({"--db", missing, "--user", "u", "--company", "01", "--request", good, "--script", "/dev/null",
                   "KOPA2:FRMTRF"});
    // rfind with position 0 matches only at the start, so the text after the prefix is free to
    // vary.
    EXPECT_EQ(e.err.rfind("No existe la base de datos", 0), 0u) << good << ": " << e.err;
  }
}

TEST_F(CommandLineTest, AMistypedDatabaseFileIsRefusedByNameAndOnlyInitCreatesIt) {
  // The folder datos does not exist either, so a refused run that made only the folder would be
  // noticed too.
  const fs::path file = folder / "datos" / "kopa2.db";
  const std::string setting = "sqlite:" + file.string();
  for (std::vector<std::string> args : {std::vector<std::string>{"--user", "u", "--company", "01", "--script",
                                                                 "/dev/null", "KOPA2:FRMTRF"},
                                        std::vector<std::string>{"security", "user", "ana"}}) {
    // The option goes in front so that it precedes the words of the security command.
    args.insert(args.begin(), {"--db", setting});
    Ended e = run(args);
    EXPECT_EQ(e.status, 2);
    EXPECT_EQ(e.err, "No existe la base de datos \"" + file.string() + "\": se crea con --init o --init-demo\n");
    EXPECT_FALSE(fs::exists(file.parent_path()));
  }
  Ended made = run({"--db", setting, "--init", "--user", "admin", "--company", "01"}, {{"KOPA2_PASSWORD", "clave"}});
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, "Base de datos lista: " + setting + "\n");
  // Folder and file are open to their owner alone.
  EXPECT_EQ(fileMode(file.parent_path()), 0700u);
  EXPECT_EQ(fileMode(file), 0600u);
}

TEST_F(CommandLineTest, InitOnPostgresShowsTheServerWithoutItsPassword) {
  if (!kopa::testing::onPostgres()) GTEST_SKIP() << "on PostgreSQL only: an SQLite setting holds no server or password";
  const std::string setting = kopa::testing::testDatabaseSetting();
  std::string password = std::getenv("PGPASSWORD") ? std::getenv("PGPASSWORD") : "";
  ASSERT_NE(setting.find("password="), std::string::npos) << "the test server takes a password";
  Ended e = run({"--db", setting, "--init", "--user", "admin", "--company", "01"}, {{"KOPA2_PASSWORD", "clave"}});
  ASSERT_EQ(e.status, 0) << e.err;
  // The server is named by its parts, never by the setting's text.
  EXPECT_EQ(e.out, "Base de datos lista: " + readConnectionSetting(setting).shown + "\n");
  EXPECT_NE(e.out.find("dbname="), std::string::npos) << e.out;
  EXPECT_EQ(e.out.find("password"), std::string::npos) << e.out;
  if (!password.empty()) {
    EXPECT_EQ(e.out.find(password), std::string::npos);
  }
}

// scripts/run without a screen: the demo walk on the demo database, as often as it is run.
TEST_F(CommandLineTest, TheHeadlessDemoWalkPassesOnEveryRun) {
  const std::string setting = "sqlite:" + (folder / "demo.db").string();
  Ended made = run({"--db", setting, "--init-demo", "--user", "admin", "--company", "01"}, {{"KOPA2_PASSWORD", "clave"}});
  ASSERT_EQ(made.status, 0) << made.err;
  for (int walk = 1; walk <= 2; ++walk) {
    Ended e = run({"--db", setting, "--user", "admin", "--company", "01", "--request", "1", "--script",
                   KOPA2_DEMO_SCRIPT, "KOPA2:FRMTRF"},
                  {{"KOPA2_PASSWORD", "clave"}});
    EXPECT_EQ(e.status, 0) << "walk " << walk << ":\n" << e.out << e.err;
    EXPECT_TRUE(e.out.ends_with("response = 1\n01 | DEMO | Transacción de demostración\n")) << e.out;
  }
}

TEST_F(CommandLineTest, ASettingsFileThatCannotBeWrittenIsToldAndTheProgramEndsWithAnError) {
  waq55::addUser("tester", "clave", "ADM");
  std::ofstream(folder / "cerrar.kopa") << "close\nexpect closed\n";
  // /dev/full can be opened but refuses each write for lack of space, so the failure comes when
  // the settings are written. The user sees a short message, which the script run prints, while
  // the file and the reason go to the error stream.
  Ended e = run({"--db", kopa::testing::testDatabaseSetting(), "--user", "tester", "--company", "01", "--request",
                 "1", "--script", (folder / "cerrar.kopa").string(), "KOPA2:FRMTRF"},
                {{"KOPA2_PASSWORD", "clave"}, {"KOPA2_INI", "/dev/full"}});
  EXPECT_EQ(e.status, 2) << e.out << e.err;
  EXPECT_NE(e.out.find("message: No se pudo guardar la posición de la ventana."), std::string::npos) << e.out;
  EXPECT_NE(e.err.find("No se pudo guardar la configuración en \"/dev/full\": no queda espacio en el disco"),
            std::string::npos)
      << e.err;
}

}  // namespace

namespace {

// A procedure the host starts runs under the rights a calling window would give it: a user who
// may only open it sees it in view mode, whatever request the command line names.
TEST_F(CommandLineTest, AProcedureStartedWithARequestItsUserHasNoRightForRunsInViewMode) {
  waq55::addUser("vera", "clave", "CAJ");
  waq55::grant("vera", "*", false, false, false, false, true);
  exec("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) VALUES ('01', 'T1', 'Una', 0, 0)");
  std::ofstream(folder / "cambiar.kopa") << "preset fetch TRF \"TRANSACCION = 'T1'\"\n"
                                         << "show\n"
                                         << "type ?TRF:DESCRIPCION Cambiada\n"
                                         << "press ?OK\n";
  for (const char* request : {"2", "6"}) {
    SCOPED_TRACE(request);
    Ended e = run({"--db", kopa::testing::testDatabaseSetting(), "--user", "vera", "--company", "01", "--request",
                   request, "--script", (folder / "cambiar.kopa").string(), "KOPA2:FRMTRF"},
                  {{"KOPA2_PASSWORD", "clave"}});
    EXPECT_EQ(e.status, 0) << e.err;
    EXPECT_NE(e.out.find(" - Consulta\n"), std::string::npos) << e.out;
    EXPECT_NE(e.out.find("message: El campo ?TRF:DESCRIPCION es de solo lectura"), std::string::npos) << e.out;
    EXPECT_EQ(rows("SELECT DESCRIPCION FROM TRF"), (std::vector<std::vector<std::string>>{{"Una"}}));
  }
}

// Only --init makes the program's tables.
TEST_F(CommandLineTest, AStartOnAnEmptyFileIsRefusedNamingInitAndLeavesItEmpty) {
  const fs::path empty = folder / "vacia.db";
  std::ofstream(empty.string()).flush();
  Ended e = run({"--db", "sqlite:" + empty.string(), "--user", "u", "--company", "01", "--script", "/dev/null",
                 "KOPA2:FRMTRF"});
  EXPECT_EQ(e.status, 2);
  EXPECT_EQ(e.err, "La base de datos \"" + empty.string() +
                       "\" no tiene las tablas de KOPA2: se crean con --init o --init-demo\n");
  EXPECT_EQ(fs::file_size(empty), 0u);
}

}  // namespace
