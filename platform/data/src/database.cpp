// Sessions of the data module, each connecting as the setting read in connection_setting.cpp
// says.
#include <kopa/data/database.h>

#include "sql_support.h"
#include "statement_cache.h"
#include "statement_watch.h"

#include <kopa/data/connection_setting.h>
#include <kopa/rt/private_files.h>

#include <soci/postgresql/soci-postgresql.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <thread>

namespace kopa {

namespace {

std::mutex settingMutex;
std::string currentSetting;
ConnectionSetting currentConnection;
std::atomic<bool> opened{false};
std::atomic<bool> postgres{false};
std::atomic<bool> transactionPooling{false};  // pool_mode=transaction
// Bumped by open/close: a thread's session of an older generation is reopened.
std::atomic<int> generation{0};

// A session with the statements prepared on it; declared after it, they end before it. A
// connection that ends frees nothing on the server statement by statement: the server frees
// them with the session, and a server that stopped answering would hold the thread (the
// program's exit with it) on the first.
struct Connection {
  std::unique_ptr<soci::session> session;
  std::unique_ptr<detail::StatementCache> statements;
  Connection() = default;
  Connection(Connection&&) = default;
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      end();
      session = std::move(other.session);
      statements = std::move(other.statements);
    }
    return *this;
  }
  ~Connection() { end(); }
  void end() {
    if (statements) statements->forgetOnServer();
    statements.reset();
    session.reset();
  }
};

// Sessions of ended threads, their prepared statements with them, for the next thread to take:
// a window opened on a new thread neither connects nor prepares its statements again.
struct Pool {
  std::mutex mutex;
  std::vector<Connection> idle;  // all of generation `generation`
  int generation = -1;
  std::atomic<uint64_t> connects{0};
};
Pool& pool() {
  static Pool p;
  return p;
}
constexpr size_t kPooled = 4;

// A session between transactions, with nothing of its thread's work still open on it.
bool between(soci::session& s) {
  if (postgres) {
    PGconn* conn = static_cast<soci::postgresql_session_backend*>(s.get_backend())->conn_;
    return conn && PQstatus(conn) == CONNECTION_OK && PQtransactionStatus(conn) == PQTRANS_IDLE;
  }
  return sqlite_api::sqlite3_get_autocommit(static_cast<soci::sqlite3_session_backend*>(s.get_backend())->conn_) != 0;
}

void giveBack(Connection c, int g) {
  if (g != generation || !between(*c.session)) return;  // it closes here
  Pool& p = pool();
  std::lock_guard lock(p.mutex);
  if (p.generation != g) p.idle.clear();
  p.generation = g;
  if (p.idle.size() < kPooled) p.idle.push_back(std::move(c));
}

std::optional<Connection> takePooled(int g) {
  Pool& p = pool();
  std::lock_guard lock(p.mutex);
  if (p.generation != g || p.idle.empty()) return std::nullopt;
  Connection c = std::move(p.idle.back());
  p.idle.pop_back();
  return c;
}

void emptyPool() {
  Pool& p = pool();
  std::lock_guard lock(p.mutex);
  p.idle.clear();
  p.generation = -1;
}

struct ThreadSession {
  Connection current;
  int generation = -1;
  // Replaced sessions stay until the thread ends: a cursor may still hold a statement on one.
  std::vector<Connection> retired;
  ThreadSession() = default;
  ThreadSession(const ThreadSession&) = delete;
  ThreadSession& operator=(const ThreadSession&) = delete;
  // The thread's statements on its session have ended before this (holdThreadSession).
  ~ThreadSession() {
    if (current.session) giveBack(std::move(current), generation);
  }
  void retire() {
    if (current.session) retired.push_back(std::move(current));
    current = {};
    generation = -1;
  }
  void use(std::unique_ptr<soci::session> s, int g) {
    current.session = std::move(s);
    current.statements = std::make_unique<detail::StatementCache>();
    generation = g;
  }
  void adopt(Connection c, int g) {
    current = std::move(c);
    generation = g;
  }
};
ThreadSession& threadSession() {
  thread_local ThreadSession t;
  return t;
}

bool fileExists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0;
}

// The server's notices, which libpq would print raw on the user's output: a warning is kept as
// the detail of the failure that follows it on the thread (the server's own words on why it
// ends a connection); the rest is the server's chatter, in its own log.
thread_local std::string serverNotice;

void keepNotice(void*, const char* text) {
  std::string_view m(text);
  for (std::string_view severity : {"WARNING:", "ERROR:", "FATAL:", "PANIC:"}) {
    if (m.substr(0, severity.size()) != severity) continue;
    m.remove_prefix(severity.size());
    while (!m.empty() && m.front() == ' ') m.remove_prefix(1);
    while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.remove_suffix(1);
    serverNotice = m;
    return;
  }
}

// The driver runs a statement of its own as it connects, where no watch can reach it; a pooler
// answers the sign-on at once and then holds that statement until it has a server free. So the
// connection is made on a thread of its own, and the caller waits for it at most the connect
// time plus the statement time. One not made by then is left to end by itself, closed unused.
std::unique_ptr<soci::session> connectWithin(const ConnectionSetting& c) {
  struct Attempt {
    std::mutex mutex;
    std::condition_variable done;
    std::unique_ptr<soci::session> session;
    std::exception_ptr failure;
    bool finished = false, abandoned = false;
  };
  auto attempt = std::make_shared<Attempt>();
  std::thread([attempt, libpq = c.libpq] {
    std::unique_ptr<soci::session> s;
    std::exception_ptr failure;
    try {
      s = std::make_unique<soci::session>(soci::postgresql, libpq);
    } catch (...) {
      failure = std::current_exception();
    }
    std::unique_lock lock(attempt->mutex);
    attempt->finished = true;
    if (attempt->abandoned) {
      lock.unlock();
      return;  // s closes here
    }
    attempt->session = std::move(s);
    attempt->failure = failure;
    attempt->done.notify_all();
  }).detach();
  std::unique_lock lock(attempt->mutex);
  double limit = c.statementTimeoutSeconds > 0 && c.connectTimeoutSeconds > 0
                     ? c.connectTimeoutSeconds + c.statementTimeoutSeconds
                     : 0;
  auto finished = [&] { return attempt->finished; };
  if (limit > 0) attempt->done.wait_for(lock, std::chrono::duration<double>(limit), finished);
  else attempt->done.wait(lock, finished);
  if (!attempt->finished) {
    attempt->abandoned = true;
    throw DatabaseUnavailable("El servidor de base de datos " + c.shown + " no respondió en " +
                              detail::secondsText(limit) + " s al conectarse. Intente de nuevo; si el problema sigue, "
                              "avise al administrador.");
  }
  if (attempt->failure) std::rethrow_exception(attempt->failure);
  return std::move(attempt->session);
}

std::unique_ptr<soci::session> connectPostgres(const ConnectionSetting& c) {
  try {
    auto s = connectWithin(c);
    PGconn* conn = detail::postgresConnection(*s);
    PQsetNoticeProcessor(conn, keepNotice, nullptr);
    // Texts are quoted as SQL says, a backslash being a character like any other: the quoting
    // of values rests on it.
    const char* conforming = PQparameterStatus(conn, "standard_conforming_strings");
    if (c.transactionPooling) {
      // Nothing set on the session would stay with it: the server's own settings must do.
      if (!conforming || std::string_view(conforming) != "on")
        throw DatabaseUnavailable("El servidor de base de datos " + c.shown +
                                  " no trata las barras inversas de un texto como caracteres "
                                  "(standard_conforming_strings): el programa no puede trabajar con él.");
      Database::watchedChanged();
      return s;
    }
    detail::StatementWatch watch(*s);
    // The session's settings, and its listening for changes of the watched tables, in one
    // round trip.
    std::string setUp = "SET standard_conforming_strings = on; SET statement_timeout = " +
                        std::to_string(std::llround(c.statementTimeoutSeconds * 1000)) + "; LISTEN " +
                        detail::kWatchedChannel;
    PGresult* result = PQexec(conn, setUp.c_str());
    bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    if (!ok) throw soci::soci_error(PQerrorMessage(conn));
    // What changed before it listened is not told to it: copies kept so far go.
    Database::watchedChanged();
    return s;
  } catch (const soci::soci_error& e) {
    throw DatabaseUnavailable("No se puede conectar con el servidor de base de datos " + c.shown + ": " +
                              hideSecrets(detail::driverText(e.get_error_message()), c.secrets));
  }
}

constexpr int kLockWaitMs = 15000;  // for another program's lock on an SQLite database

sqlite_api::sqlite3* sqliteConnection(soci::session& s) {
  return static_cast<soci::sqlite3_session_backend*>(s.get_backend())->conn_;
}

// The journal mode is kept in the file: it is set only on a database that is the program's.
void settleSqlite(soci::session& s) {
  // The -wal and -shm files take the database file's mode.
  s << "PRAGMA journal_mode = WAL";
  s << "PRAGMA synchronous = FULL";
}

std::unique_ptr<soci::session> connectSqlite(const ConnectionSetting& c, bool settle) {
  const std::string& path = c.sqlitePath;
  // SQLite would make a new empty file: a database that is opened must be there.
  if (!fileExists(path)) throw DatabaseMissing("No existe la base de datos \"" + path + "\"");
  try {
    auto s = std::make_unique<soci::session>(soci::sqlite3, "db=\"" + path + "\"");
    sqlite_api::sqlite3_busy_timeout(sqliteConnection(*s), kLockWaitMs);
    // LIKE compares as PostgreSQL does: case counts.
    *s << "PRAGMA case_sensitive_like = ON";
    if (settle) settleSqlite(*s);
    return s;
  } catch (const soci::soci_error& e) {
    throw DatabaseUnavailable("No se puede abrir la base de datos \"" + path + "\": " + detail::driverText(e.get_error_message()));
  }
}

// A connect that fails is a wait that ran out: the rest of the user's action does not try again.
std::unique_ptr<soci::session> connect(const ConnectionSetting& c, bool settle = true) {
  ++pool().connects;
  try {
    return c.postgres ? connectPostgres(c) : connectSqlite(c, settle);
  } catch (...) {
    detail::serverGaveUp();
    throw;
  }
}

// A new SQLite database starts as an empty file of the user's alone.
void createSqliteFile(const ConnectionSetting& c) {
  std::string why;
  if (!makePrivateFile(c.sqlitePath, &why))
    throw DatabaseUnavailable("No se puede crear la base de datos \"" + c.sqlitePath + "\": " + why);
}

ConnectionSetting connectionCopy() {
  std::lock_guard lock(settingMutex);
  return currentConnection;
}

// Refuses a database without the program's tables, or with those of another version.
void refuseUnlessCurrent(soci::session& s, const ConnectionSetting& c) {
  std::string name = c.postgres ? c.shown : "\"" + c.sqlitePath + "\"";
  switch (Database::schemaState(s)) {
    case Database::SchemaState::Current: return;
    case Database::SchemaState::Missing:
      throw DatabaseNotInitialised("La base de datos " + name +
                                   " no tiene las tablas de KOPA2: se crean con --init o --init-demo");
    case Database::SchemaState::OtherVersion:
      throw DatabaseNotInitialised("Las tablas de la base de datos " + name +
                                   " son de otra versión de KOPA2: se ponen al día con --init");
  }
}

// Changes of the watched tables this process knows of; SQLite, and PostgreSQL behind a pooler
// in transaction mode, add the count the triggers keep.
std::atomic<uint64_t> watchedHere{0};
thread_local uint64_t watchedCounted = 0;  // the triggers' count at the thread's last reading

// What the server told the thread's PostgreSQL session since it was last asked: whether a
// watched table changed (or the session is gone, and with it what it was told).
bool watchedNotified(soci::session& s) {
  PGconn* conn = static_cast<soci::postgresql_session_backend*>(s.get_backend())->conn_;
  if (!conn || PQconsumeInput(conn) == 0) return true;
  bool told = false;
  while (PGnotify* n = PQnotifies(conn)) {
    told = true;
    PQfreemem(n);
  }
  return told;
}

uint64_t watchedCount(soci::session& s) {
  uint64_t count = 0;
  detail::Params p;
  detail::forEachRow(s, "SELECT VALUE FROM DATA_VERSIONS WHERE NAME = " + p.addText("watched"), p,
                     [&](const soci::row& row) {
                       count = std::strtoull(row.get<std::string>(0).c_str(), nullptr, 10);
                       return false;
                     });
  return count;
}

std::string settingCopy() {
  std::lock_guard lock(settingMutex);
  return currentSetting;
}

}  // namespace

namespace detail {
std::string takeServerNotice() {
  std::string notice;
  notice.swap(serverNotice);
  return notice;
}

void dropThreadSession() {
  threadSession().retire();
}

StatementCache* statementCache(soci::session& s) {
  Connection& c = threadSession().current;
  return c.session.get() == &s ? c.statements.get() : nullptr;
}
}  // namespace detail

std::string Database::postgresConnectString(const std::string& setting) {
  std::string rest = setting.substr(setting.find(':') + 1);
  if (rest.rfind("//", 0) == 0) rest = rest.substr(2);
  // Keyword form: an "=" comes before any "/" or "@" of a URI.
  auto eq = rest.find('=');
  auto uriMark = rest.find_first_of("/@");
  if (eq != std::string::npos && (uriMark == std::string::npos || eq < uriMark)) return rest;
  return setting;
}

void Database::open(const std::string& setting, OpenMode mode) {
  ConnectionSetting c = readConnectionSetting(setting);
  bool creating = mode == OpenMode::CreateMissing;
  if (!c.postgres && creating && !fileExists(c.sqlitePath)) createSqliteFile(c);
  // Statements of the new setting are watched by its limits (a refused open changes nothing).
  ConnectionSetting before = connectionCopy();
  auto watchAs = [](const ConnectionSetting& w) {
    detail::watchStatements(w.postgres ? w.statementTimeoutSeconds : 0, w.connectTimeoutSeconds, w.transactionPooling);
  };
  watchAs(c);
  std::unique_ptr<soci::session> s;
  try {
    s = connect(c, creating);
    // Only --init makes or changes the schema: any other start reads, and writes nothing to a
    // database that is not the program's, or not of this version.
    if (!creating) refuseUnlessCurrent(*s, c);
  } catch (...) {
    s.reset();
    watchAs(before);
    detail::forgetGaveUpServers();  // the database in use is as it was
    throw;
  }
  if (!c.postgres && !creating) settleSqlite(*s);
  {
    std::lock_guard lock(settingMutex);
    currentSetting = setting;
    currentConnection = c;
  }
  postgres = c.postgres;
  transactionPooling = c.transactionPooling;
  detail::prepareOnServer(!c.transactionPooling);
  int g = ++generation;
  emptyPool();
  detail::forgetGaveUpServers();
  opened = true;
  watchedChanged();  // another database: nothing kept from the last one holds
  auto& t = threadSession();
  t.retire();
  t.use(std::move(s), g);
  if (!creating) return;
  try {
    createSchema();
  } catch (const soci::soci_error& e) {
    close();
    throw DatabaseUnavailable("No se pueden crear las tablas en la base de datos " + c.shown + ": " +
                              detail::driverText(e.get_error_message()));
  }
}

void Database::close() {
  opened = false;
  ++generation;
  watchedChanged();
  detail::dropThreadSession();
  emptyPool();
  std::lock_guard lock(settingMutex);
  currentSetting.clear();
  currentConnection = {};
}

const std::string& Database::setting() {
  // One string per thread: the caller may keep the reference while another thread reopens.
  thread_local std::string copy;
  copy = settingCopy();
  return copy;
}

ConnectionSetting Database::connectionSetting() { return connectionCopy(); }

bool Database::isPostgres() { return postgres; }
bool Database::isOpen() { return opened; }

void Database::holdThreadSession() { threadSession(); }

uint64_t Database::connectionsMade() { return pool().connects; }

soci::session& Database::session() {
  if (!opened) throw DatabaseUnavailable("La base de datos no está abierta");
  if (detail::serverGaveUpInThisAction())
    throw DatabaseUnavailable("La base de datos no está disponible: el servidor no respondió. Intente de nuevo; "
                              "si el problema sigue, avise al administrador.");
  auto& t = threadSession();
  int g = generation;
  if (!t.current.session || t.generation != g) {
    t.retire();
    if (auto pooled = takePooled(g)) t.adopt(std::move(*pooled), g);
    else t.use(connect(connectionCopy()), g);
  }
  return *t.current.session;
}

uint64_t Database::watchedVersion(bool refresh) {
  if (refresh && opened) {
    DataStatus st = detail::guarded([&] {
      soci::session& s = session();
      if (postgres && !transactionPooling) {
        if (watchedNotified(s)) watchedChanged();
      } else {
        watchedCounted = watchedCount(s);
      }
      return DataStatus{};
    });
    // Unreadable: nothing kept can be trusted.
    if (!st) watchedChanged();
  }
  return watchedHere + watchedCounted;
}

void Database::watchedChanged() { ++watchedHere; }

Database::ShortLockWait::ShortLockWait(double seconds) {
  if (!opened || postgres) return;
  detail::guarded([&] {
    sqlite_api::sqlite3_busy_timeout(sqliteConnection(session()), static_cast<int>(seconds * 1000));
    set_ = true;
    return DataStatus{};
  });
}

Database::ShortLockWait::~ShortLockWait() {
  if (!set_) return;
  // The session the wait was set on is still the thread's current one, or gone with it.
  Connection& c = threadSession().current;
  if (c.session && c.session->get_backend_name() == "sqlite3")
    sqlite_api::sqlite3_busy_timeout(sqliteConnection(*c.session), kLockWaitMs);
}

DataStatus Database::execute(const std::string& sql) {
  DataStatus st = detail::guarded([&] {
    soci::session& s = session();
    detail::StatementWatch watch(s);
    s << sql;
    return DataStatus{};
  });
  // Set-up and tests change tables through here: kept statements are prepared again, kept
  // copies of watched tables are read again.
  detail::schemaChanged();
  watchedChanged();
  return st;
}

DataStatus Database::query(const std::string& sql, Rows& out) {
  out = {};
  return detail::guarded([&] {
    detail::Params none;
    bool first = true;
    detail::forEachRow(session(), sql, none, [&](const soci::row& row) {
      if (first) {
        for (size_t i = 0; i < row.size(); ++i) out.columns.push_back(row.get_properties(i).get_name());
        first = false;
      }
      std::vector<std::string> values;
      for (size_t i = 0; i < row.size(); ++i) values.push_back(detail::columnText(row, i));
      out.rows.push_back(std::move(values));
      return true;
    });
    return DataStatus{};
  });
}

}  // namespace kopa
