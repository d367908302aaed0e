// The database setting: shown without its secrets, and read into what a session connects with.
#include <kopa/data/connection_setting.h>
#include <kopa/data/database.h>

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <map>

namespace kopa {
namespace {

// One table row for two tests. In the first, `shown` is the whole text expected back; in the test
// of refused settings it is only a fragment that the exception's message must contain.
struct Shown {
  const char* setting;
  const char* shown;
};

TEST(SettingWithoutSecrets, EveryFormOfPasswordIsLeftOutAndTheRestKept) {
  // Both ways of writing a setting are covered, keyword=value pairs and URLs. A password goes
  // together with its separator, so `?password=...&sslmode=require` leaves `?sslmode=require`, and
  // a lone parameter takes the `?` with it. In a URL the password runs to the last `@` before the
  // host, so `se@cre/to` is removed whole. Names match in any case and after percent-decoding:
  // `pass%77ord` is `password`. Where the text can't be split reliably, as after an unclosed
  // quote, the rest becomes `...`.
  const Shown cases[] = {
      {"sqlite:/home/ana/kopa2.db", "sqlite:/home/ana/kopa2.db"},
      {"postgresql://host=db dbname=kopa2 user=ana password=secreto", "postgresql://host=db dbname=kopa2 user=ana"},
      {"postgresql://password = 'es secreto' host=db", "postgresql://host=db"},
      {"postgresql://password=es\\ secreto\thost=db", "postgresql://host=db"},
      {"postgresql://host=db sslpassword=secreto", "postgresql://host=db"},
      {"postgres://host=db password=secreto", "postgres://host=db"},
      {"postgresql://ana:secreto@db:5432/kopa2", "postgresql://ana@db:5432/kopa2"},
      {"postgresql://ana:se@cre/to@db/kopa2", "postgresql://ana@db/kopa2"},
      {"postgresql://ana@db/kopa2?password=secreto&sslmode=require", "postgresql://ana@db/kopa2?sslmode=require"},
      {"postgresql://ana@db/kopa2?sslmode=require&pass%77ord=secreto", "postgresql://ana@db/kopa2?sslmode=require"},
      {"postgresql://db/kopa2?sslpassword=secreto", "postgresql://db/kopa2"},
      {"mysql://ana:secreto@db/kopa2", "mysql://ana@db/kopa2"},
      {"host=db password=secreto", "host=db ..."},
      {"postgresql://host=db PASSWORD=secreto", "postgresql://host=db"},
      {"postgresql://host=db Password = 'secreto'", "postgresql://host=db"},
      {"postgresql://db/kopa2?PASSWORD=secreto", "postgresql://db/kopa2"},
      {"postgresql://host=db dbname='x user=u password=secreto", "postgresql://host=db ..."},
  };
  for (const auto& c : cases) {
    std::string shown = withoutSecrets(c.setting);
    EXPECT_EQ(shown, c.shown) << c.setting;
    // Checked apart from the equality, so an expected text that itself carried the password would
    // fail too.
    EXPECT_EQ(shown.find("secreto"), std::string::npos) << c.setting;
  }
}

// libpq's own reading of a connection string.
std::map<std::string, std::string> libpqOptions(const std::string& conninfo) {
  // On failure libpq returns null and may set `error` to a message it allocated, which the caller
  // must release with PQfreemem.
  char* error = nullptr;
  PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &error);
  EXPECT_NE(options, nullptr) << (error ? error : "") << " in " << conninfo;
  if (error) PQfreemem(error);
  std::map<std::string, std::string> out;
  // The array ends at an entry whose keyword is null. Options the string doesn't set have a null
  // value and are skipped, so the map holds what the setting's reader wrote, not libpq's defaults.
  // After a failed parse the loop doesn't run and the map is empty.
  for (PQconninfoOption* o = options; o && o->keyword; ++o)
    if (o->val) out[o->keyword] = o->val;
  PQconninfoFree(options);
  return out;
}

TEST(ConnectionSettingRead, APostgresSessionWaitsBoundedAndKeepsItsConnectionAlive) {
  // The same password, `a b`, written quoted, percent-encoded before the host and percent-encoded
  // as a parameter; all three must reach libpq decoded.
  for (const char* setting : {"postgresql://host=db dbname=kopa2 user=ana password='a b'",
                              "postgresql://ana:a%20b@db/kopa2", "postgresql://ana@db/kopa2?password=a%20b"}) {
    SCOPED_TRACE(setting);
    ConnectionSetting c = readConnectionSetting(setting);
    EXPECT_TRUE(c.postgres);
    // None of these settings gives a wait, so these are the defaults.
    EXPECT_EQ(c.connectTimeoutSeconds, 10);
    EXPECT_EQ(c.statementTimeoutSeconds, 30);
    EXPECT_EQ(c.shown.find("a b"), std::string::npos);
    auto o = libpqOptions(c.libpq);
    // Indexing the map gives an empty string for an absent keyword, so a missing option fails its
    // comparison.
    EXPECT_EQ(o["host"], "db");
    EXPECT_EQ(o["password"], "a b");
    EXPECT_EQ(o["connect_timeout"], "10");
    EXPECT_EQ(o["keepalives"], "1");
    EXPECT_EQ(o["keepalives_idle"], "10");
    // libpq takes this one in milliseconds: 30000 is 30 seconds, while connect_timeout above is in
    // seconds.
    EXPECT_EQ(o["tcp_user_timeout"], "30000");
  }
}

TEST(ConnectionSettingRead, ADriversMessageIsShownWithoutThePasswordsOfTheSetting) {
  for (const char* setting : {"postgresql://host=db password='a b'", "postgresql://ana:a%20b@db/kopa2",
                              "postgresql://db/kopa2?password=a%20b"}) {
    ConnectionSetting c = readConnectionSetting(setting);
    // The secrets must be kept decoded: the message carries `a b`, which a search for `a%20b`
    // would miss.
    EXPECT_EQ(hideSecrets("clave a b rechazada", c.secrets), "clave *** rechazada") << setting;
  }
  EXPECT_EQ(hideSecrets("sin clave", readConnectionSetting("postgresql://host=db").secrets), "sin clave");
}

TEST(ConnectionSettingRead, TheServerIsNamedByTheSettingsPartsThatLocateIt) {
  // The parts come out in a fixed order whatever the setting's own, and a value with a space keeps
  // its quotes.
  EXPECT_EQ(readConnectionSetting("postgresql://password=secreto host=db sslmode=require dbname='kopa 2' user=ana")
                .shown,
            "postgresql://host=db dbname='kopa 2' user=ana");
  // A URL is shown in the same keyword form, its port included.
  EXPECT_EQ(readConnectionSetting("postgresql://ana:secreto@db:5433/kopa2?sslmode=require").shown,
            "postgresql://host=db port=5433 dbname=kopa2 user=ana");
  EXPECT_EQ(readConnectionSetting("postgresql://").shown, "postgresql://");
}

TEST(ConnectionSettingRead, TheSettingChangesTheWaits) {
  for (const char* setting : {"postgresql://host=db connect_timeout=3 statement_timeout=0.5 keepalives_idle=60",
                              "postgresql://db/kopa2?connect_timeout=3&statement_timeout=0.5&keepalives_idle=60"}) {
    SCOPED_TRACE(setting);
    ConnectionSetting c = readConnectionSetting(setting);
    EXPECT_EQ(c.connectTimeoutSeconds, 3);
    EXPECT_DOUBLE_EQ(c.statementTimeoutSeconds, 0.5);
    // Our own keyword never reaches libpq, which would refuse it.
    EXPECT_EQ(c.libpq.find("statement_timeout"), std::string::npos) << c.libpq;
    auto o = libpqOptions(c.libpq);
    // The setting's values replace the defaults, both 10, instead of being added beside them.
    EXPECT_EQ(o["connect_timeout"], "3");
    EXPECT_EQ(o["keepalives_idle"], "60");
  }
  // Zero is accepted and kept as zero; a negative wait is refused, as the next test shows.
  EXPECT_EQ(readConnectionSetting("postgresql://host=db statement_timeout=0").statementTimeoutSeconds, 0);
  for (const char* setting : {"postgresql://host=db pool_mode=transaction", "postgresql://db/k?pool_mode=transaction"}) {
    ConnectionSetting c = readConnectionSetting(setting);
    EXPECT_TRUE(c.transactionPooling) << setting;
    EXPECT_EQ(c.libpq.find("pool_mode"), std::string::npos) << c.libpq;
  }
  EXPECT_FALSE(readConnectionSetting("postgresql://host=db pool_mode=session").transactionPooling);
}

// The message names the part that is wrong and never repeats the setting.
TEST(ConnectionSettingRead, ABadSettingIsRefusedNamingThePartThatIsWrong) {
  const Shown cases[] = {
      {"postgresql://host=db password=secreto statement_timeout=pronto", "statement_timeout se indica en segundos"},
      {"postgresql://host=db password=secreto statement_timeout=-1", "statement_timeout se indica en segundos"},
      {"postgresql://host=db password=secreto pool_mode=todo", "pool_mode admite session o transaction"},
      {"postgresq://ana:secreto@db/kopa2", "se espera sqlite:RUTA o postgresql://"},
      {"sqlite:", "falta la ruta del archivo"},
      {"postgresql://host=db PASSWORD=secreto", "invalid connection option \"PASSWORD\""},
      {"postgresql://host=db Password=secreto", "invalid connection option \"Password\""},
      {"postgresql://db/kopa2?PASSWORD=secreto", "PASSWORD"},
      {"postgresql://host=db dbname='x user=u password=secreto", "falta cerrar una comilla"},
  };
  for (const auto& c : cases) {
    try {
      readConnectionSetting(c.setting);
      // Reached only if nothing was thrown; the failure is recorded and the remaining cases still
      // run.
      ADD_FAILURE() << c.setting << " was read";
    } catch (const DatabaseUnavailable& e) {
      std::string m = e.what();
      // Searching backwards from position 0 can match only at the start, so this tests the
      // message's prefix.
      EXPECT_EQ(m.rfind("La configuración de la base de datos no es válida: ", 0), 0u) << m;
      EXPECT_NE(m.find(c.shown), std::string::npos) << m;
      EXPECT_EQ(m.find("secreto"), std::string::npos) << m;
      EXPECT_EQ(m.find("host=db"), std::string::npos) << m;
    }
  }
  EXPECT_EQ(readConnectionSetting("sqlite:/tmp/a.db").sqlitePath, "/tmp/a.db");
}

}  // namespace
}  // namespace kopa
