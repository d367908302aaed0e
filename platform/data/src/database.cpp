// Sessions of the data module. The setting is "sqlite:PATH" or "postgresql://" followed by a
// libpq connection string in keyword form ("postgresql://host=h port=5432 dbname=d user=u");
// a setting in libpq's URI form ("postgresql://user@host:5432/db") is passed on as it is.
#include <kopa/data/database.h>

#include "sql_support.h"
#include "statement_cache.h"

#include <soci/postgresql/soci-postgresql.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <atomic>
#include <cassert>
#include <mutex>
#include <sstream>

namespace kopa {

namespace {

std::mutex settingMutex;
std::string currentSetting;
std::atomic<bool> opened{false};
std::atomic<bool> postgres{false};
// Bumped by open/close: a thread's session of an older generation is reopened.
std::atomic<int> generation{0};

// A session with the statements prepared on it; declared after it, they end before it.
struct Connection {
  std::unique_ptr<soci::session> session;
  std::unique_ptr<detail::StatementCache> statements;
};

struct ThreadSession {
  Connection current;
  int generation = -1;
  // Replaced sessions stay until the thread ends: a cursor may still hold a statement on one.
  std::vector<Connection> retired;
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
};
ThreadSession& threadSession() {
  thread_local ThreadSession t;
  return t;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

bool isPostgresSetting(const std::string& s) {
  return startsWith(s, "postgresql:") || startsWith(s, "postgres:");
}

std::string pgConnectString(const std::string& setting) { return Database::postgresConnectString(setting); }

// The server as messages name it: the connection string without its password.
std::string serverName(const std::string& setting) {
  std::string conn = pgConnectString(setting);
  if (conn == setting) {
    auto at = conn.find('@');
    auto colon = conn.find(':', conn.find("//") + 2);
    if (at != std::string::npos && colon != std::string::npos && colon < at) conn.erase(colon, at - colon);
    return conn;
  }
  std::istringstream in(conn);
  std::string word, out;
  while (in >> word) {
    if (startsWith(word, "password=")) continue;
    if (!out.empty()) out += ' ';
    out += word;
  }
  return out;
}

std::string sqlitePath(const std::string& setting) { return setting.substr(std::string("sqlite:").size()); }

std::unique_ptr<soci::session> connect(const std::string& setting) {
  if (isPostgresSetting(setting)) {
    try {
      auto s = std::make_unique<soci::session>(soci::postgresql, pgConnectString(setting));
      *s << "SET standard_conforming_strings = on";
      *s << "SET client_min_messages = warning";
      return s;
    } catch (const soci::soci_error& e) {
      throw DatabaseUnavailable("No se puede conectar con el servidor de base de datos \"" +
                                serverName(setting) + "\": " + e.get_error_message());
    }
  }
  if (!startsWith(setting, "sqlite:"))
    throw DatabaseUnavailable("La configuración de la base de datos no es válida: \"" + setting +
                              "\" (se espera sqlite:RUTA o postgresql://...)");
  std::string path = sqlitePath(setting);
  try {
    auto s = std::make_unique<soci::session>(soci::sqlite3, "db=\"" + path + "\"");
    *s << "PRAGMA busy_timeout = 15000";
    *s << "PRAGMA journal_mode = WAL";
    *s << "PRAGMA synchronous = FULL";
    // LIKE compares as PostgreSQL does: case counts.
    *s << "PRAGMA case_sensitive_like = ON";
    return s;
  } catch (const soci::soci_error& e) {
    throw DatabaseUnavailable("No se puede abrir ni crear la base de datos \"" + path +
                              "\": " + e.get_error_message());
  }
}

std::string settingCopy() {
  std::lock_guard lock(settingMutex);
  return currentSetting;
}

}  // namespace

namespace detail {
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
  if (startsWith(rest, "//")) rest = rest.substr(2);
  // Keyword form: an "=" comes before any "/" or "@" of a URI.
  auto eq = rest.find('=');
  auto uriMark = rest.find_first_of("/@");
  if (eq != std::string::npos && (uriMark == std::string::npos || eq < uriMark)) return rest;
  return setting;
}

void Database::open(const std::string& setting) {
  auto s = connect(setting);  // throws before anything changes
  {
    std::lock_guard lock(settingMutex);
    currentSetting = setting;
  }
  postgres = isPostgresSetting(setting);
  int g = ++generation;
  opened = true;
  auto& t = threadSession();
  t.retire();
  t.use(std::move(s), g);
  try {
    createSchema();
  } catch (const soci::soci_error& e) {
    close();
    throw DatabaseUnavailable("No se puede crear el esquema de la base de datos \"" +
                              (postgres ? serverName(setting) : sqlitePath(setting)) +
                              "\": " + e.get_error_message());
  }
}

void Database::close() {
  opened = false;
  ++generation;
  detail::dropThreadSession();
  std::lock_guard lock(settingMutex);
  currentSetting.clear();
}

const std::string& Database::setting() {
  // One string per thread: the caller may keep the reference while another thread reopens.
  thread_local std::string copy;
  copy = settingCopy();
  return copy;
}

bool Database::isPostgres() { return postgres; }
bool Database::isOpen() { return opened; }

void Database::holdThreadSession() { threadSession(); }

soci::session& Database::session() {
  if (!opened) throw DatabaseUnavailable("La base de datos no está abierta");
  auto& t = threadSession();
  int g = generation;
  if (!t.current.session || t.generation != g) {
    t.retire();
    t.use(connect(settingCopy()), g);
  }
  return *t.current.session;
}

DataStatus Database::execute(const std::string& sql) {
  DataStatus st = detail::guarded([&] {
    session() << sql;
    return DataStatus{};
  });
  // Set-up and tests change tables through here: kept statements are prepared again.
  detail::schemaChanged();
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
