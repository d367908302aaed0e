// Sign-on against guessing: an unknown user costs one credential check as a known one does, and
// repeated failures make further attempts wait, as long for every process.
#include <kopa/data/connection_setting.h>
#include <kopa/data/database.h>
#include <kopa/data/globals.h>
#include <kopa/testing/test_database.h>
#include <kopa/waq55.h>

#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <mutex>
#include <thread>

namespace kopa::waq55 {
namespace {

class SignOnTest : public kopa::testing::DatabaseTest {
protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    setSignOnEnvironment({[this] { return clock; },
                          [this](const std::string& c) {
                            std::lock_guard lock(checkedLock);
                            checked.push_back(c);
                          }});
    addUser("ana", "Clave-Segura 1", "CAJ");
  }
  void TearDown() override { setSignOnEnvironment({}); }
  static std::string stored(const std::string& user) {
    Database::Rows rows;
    EXPECT_TRUE(Database::query("SELECT CLAVE FROM WAQU WHERE USUARIO = '" + user + "'", rows));
    return rows.rows.at(0).at(0);
  }
  // The parameters of an Argon2id string, without its salt and hash.
  static std::string parameters(const std::string& credential) {
    return credential.substr(0, credential.find('$', credential.find("$p=") + 1));
  }
  void failTimes(const std::string& user, int n) {
    for (int i = 0; i < n; ++i) EXPECT_EQ(signOnChecked(user, "mala").refusal, kRefused);
  }

  double clock = 1'000'000;
  std::mutex checkedLock;  // sign-ons of several threads at once
  std::vector<std::string> checked;
  const std::string kRefused = "Usuario o contraseña no válidos";
};

TEST_F(SignOnTest, AnUnknownUserIsCheckedAgainstACredentialOfNoOneMadeAsEveryUsersIs) {
  EXPECT_FALSE(signOnChecked("ana", "mala"));
  ASSERT_EQ(checked.size(), 1u);
  EXPECT_EQ(checked[0], stored("ana"));
  for (const char* unknown : {"nadie", "", "ANA"}) {
    checked.clear();
    SignOnResult r = signOnChecked(unknown, "Clave-Segura 1");
    EXPECT_FALSE(r) << unknown;
    EXPECT_EQ(r.refusal, kRefused);
    ASSERT_EQ(checked.size(), 1u) << unknown;
    EXPECT_NE(checked[0], stored("ana"));
    EXPECT_EQ(parameters(checked[0]), parameters(stored("ana"))) << checked[0];
  }
}

TEST_F(SignOnTest, AfterFiveWrongPasswordsAttemptsWaitLongerEachTimeAndTheRightOneWorksOnceTheWaitIsOver) {
  failTimes("ana", 4);
  EXPECT_EQ(signOnChecked("ana", "mala").refusal,
            kRefused + ". Demasiados intentos fallidos: espere 30 segundos antes de volver a intentarlo.");
  clock += 10;
  checked.clear();
  // While the wait lasts no password is checked: the right one is refused too. The attempt
  // counts (the next wait grows from it) but leaves the wait as it was told.
  EXPECT_EQ(signOnChecked("ana", "Clave-Segura 1").refusal,
            "Demasiados intentos fallidos para este usuario: espere 20 segundos antes de volver a intentarlo.");
  EXPECT_TRUE(checked.empty());
  clock += 20;
  EXPECT_EQ(signOnChecked("ana", "mala").refusal,
            kRefused + ". Demasiados intentos fallidos: espere 120 segundos antes de volver a intentarlo.");
  clock += 120;
  EXPECT_EQ(signOnChecked("ana", "mala").refusal,
            kRefused + ". Demasiados intentos fallidos: espere 240 segundos antes de volver a intentarlo.");
  clock += 240;
  waq::USUARIO().set("");
  EXPECT_TRUE(signOnChecked("ana", "Clave-Segura 1"));
  EXPECT_EQ(waq::USUARIO().get(), "ana");
  // The right password starts the count again.
  failTimes("ana", 4);
  EXPECT_TRUE(signOnChecked("ana", "Clave-Segura 1"));
}

TEST_F(SignOnTest, TheWaitIsKeptInTheDatabaseForEveryProcessAndUnknownNamesWaitAlike) {
  for (const char* user : {"ana", "nadie"}) {
    failTimes(user, 4);
    EXPECT_FALSE(signOnChecked(user, "mala"));
  }
  Database::Rows rows;
  ASSERT_TRUE(Database::query("SELECT USUARIO, FALLOS FROM WAQI ORDER BY USUARIO", rows));
  EXPECT_EQ(rows.rows, (std::vector<std::vector<std::string>>{{"ana", "5"}, {"nadie", "5"}}));
  // Another session (as another process has) meets the same wait.
  SignOnResult elsewhere;
  std::thread([&] { elsewhere = signOnChecked("ana", "Clave-Segura 1"); }).join();
  EXPECT_FALSE(elsewhere);
  EXPECT_EQ(elsewhere.refusal.rfind("Demasiados intentos fallidos para este usuario: espere 30 segundos", 0), 0u)
      << elsewhere.refusal;
  EXPECT_EQ(signOnChecked("nadie", "mala").refusal, signOnChecked("ana", "mala").refusal);
}

// Sessions trying passwords at once each find the attempts counted before theirs: every attempt
// is counted, no more passwords are checked than the free failures, the ones past the limit are
// told to wait, and the right password works once the wait is over.
TEST_F(SignOnTest, WrongPasswordsTriedAtOnceAreEachCountedAndTheOnesPastTheLimitWait) {
  constexpr int kAtOnce = 9;
  std::barrier start(kAtOnce);
  std::vector<std::string> refusals(kAtOnce);
  std::vector<std::thread> sessions;
  for (int i = 0; i < kAtOnce; ++i)
    sessions.emplace_back([&, i] {
      start.arrive_and_wait();
      refusals[static_cast<size_t>(i)] = signOnChecked("ana", "mala").refusal;
    });
  for (auto& s : sessions) s.join();
  EXPECT_EQ(checked.size(), 5u);
  Database::Rows rows;
  ASSERT_TRUE(Database::query("SELECT FALLOS FROM WAQI WHERE USUARIO = 'ana'", rows));
  EXPECT_EQ(rows.rows, (std::vector<std::vector<std::string>>{{std::to_string(kAtOnce)}}));
  const std::string wait = "espere 30 segundos antes de volver a intentarlo.";
  std::vector<std::string> expected(4, kRefused);
  expected.push_back(kRefused + ". Demasiados intentos fallidos: " + wait);
  expected.resize(kAtOnce, "Demasiados intentos fallidos para este usuario: " + wait);
  std::sort(refusals.begin(), refusals.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(refusals, expected);
  EXPECT_FALSE(signOnChecked("ana", "Clave-Segura 1"));
  clock += 30;
  EXPECT_TRUE(signOnChecked("ana", "Clave-Segura 1"));
  ASSERT_TRUE(Database::query("SELECT FALLOS FROM WAQI WHERE USUARIO = 'ana'", rows));
  EXPECT_TRUE(rows.rows.empty());
}

}  // namespace
}  // namespace kopa::waq55

namespace kopa::waq55 {
namespace {

// A database that takes no writes: the attempts are counted in the program, and the right
// password signs on.
class ReadOnlySignOnTest : public SignOnTest {
protected:
  void SetUp() override {
    SignOnTest::SetUp();
    addUser("lectora", "Clave-Segura 1", "CAJ");
    // The thread's own session, as a read-only file or server would have it.
    ASSERT_TRUE(Database::execute(testing::onPostgres() ? "SET default_transaction_read_only = on"
                                                        : "PRAGMA query_only = ON"));
  }
  void TearDown() override {
    Database::execute(testing::onPostgres() ? "SET default_transaction_read_only = off" : "PRAGMA query_only = OFF");
    SignOnTest::TearDown();
  }
};

TEST_F(ReadOnlySignOnTest, TheRightPasswordSignsOnAndWrongOnesAreStillHeldToFive) {
  waq::USUARIO().set("");
  EXPECT_TRUE(signOnChecked("lectora", "Clave-Segura 1"));
  EXPECT_EQ(waq::USUARIO().get(), "lectora");
  failTimes("lectora", 4);
  EXPECT_EQ(signOnChecked("lectora", "mala").refusal,
            kRefused + ". Demasiados intentos fallidos: espere 30 segundos antes de volver a intentarlo.");
  EXPECT_EQ(signOnChecked("lectora", "Clave-Segura 1").refusal.rfind("Demasiados intentos fallidos para este usuario", 0),
            0u);
  // A save says why it was not made.
  Record r(Catalog::instance().table("TRF"));
  r["TRF:COMPANIA"] = "01";
  r["TRF:TRANSACCION"] = "T1";
  DataStatus st = store::insert(r);
  EXPECT_EQ(st.code, DataStatus::ReadOnly);
  EXPECT_EQ(st.message.rfind("La base de datos solo admite lectura: no se guardó nada", 0), 0u) << st.message;
}

TEST_F(SignOnTest, ARightPasswordSignsOnWhileAnotherProgramHoldsTheWriteLock) {
  if (testing::onPostgres()) GTEST_SKIP() << "on SQLite only: the write lock of another program is the file's";
  soci::session other(soci::sqlite3, "db=\"" + Database::connectionSetting().sqlitePath + "\"");
  other << "BEGIN IMMEDIATE";
  SignOnResult r = signOnChecked("ana", "Clave-Segura 1");
  other << "ROLLBACK";
  EXPECT_TRUE(r) << r.refusal;
}

// A role the server gives no right to read the users: said so, not blamed on the password.
TEST_F(SignOnTest, ARoleWithoutTheRightToReadTheUsersIsToldSo) {
  if (!testing::onPostgres()) GTEST_SKIP() << "on PostgreSQL only: SQLite has no roles";
  std::string role = testing::testSchema() + "_sin_waqu", schema = testing::testSchema();
  ASSERT_TRUE(Database::execute("CREATE ROLE " + role + " LOGIN PASSWORD 'clave'"));
  ASSERT_TRUE(Database::execute("GRANT USAGE ON SCHEMA " + schema + " TO " + role));
  ASSERT_TRUE(Database::execute("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA " + schema + " TO " + role));
  ASSERT_TRUE(Database::execute("REVOKE SELECT ON " + schema + ".WAQU FROM " + role));
  std::string setting = testing::testDatabaseSetting();
  Database::open(setting + " user=" + role + " password=clave");
  SignOnResult r = signOnChecked("ana", "Clave-Segura 1");
  Database::open(setting);
  Database::execute("DROP OWNED BY " + role);
  Database::execute("DROP ROLE " + role);
  EXPECT_FALSE(r);
  EXPECT_EQ(r.refusal.rfind("No se pudo comprobar el usuario. El usuario con el que el programa se conecta a la base de "
                            "datos no tiene permiso",
                            0),
            0u)
      << r.refusal;
}

}  // namespace
}  // namespace kopa::waq55
