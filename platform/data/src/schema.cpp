// The database schema made from the table declarations: tables named by their codes, columns by
// their field names, unquoted, so that hand-written statements run as written on both databases.
#include <kopa/data/database.h>

#include "sql_support.h"
#include "statement_cache.h"
#include "statement_watch.h"
#include "text_util.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <set>

namespace kopa {

namespace {

std::atomic<int> statementsRun{0};

// A statement of the schema set-up, counted.
void schemaStatement(soci::session& s, const std::string& sql) {
  ++statementsRun;
  s << sql;
}

std::string columnType(const FieldTraits& traits, bool pg) {
  std::string type = detail::sqlType(traits, pg);
  // Byte-wise, case-sensitive comparison on both databases (SQLite's BINARY is the default).
  if (traits.isText()) return pg ? type + " COLLATE \"C\" NOT NULL DEFAULT ''" : type + " NOT NULL DEFAULT ''";
  return type + " NOT NULL DEFAULT 0";
}

std::set<std::string> existingColumns(soci::session& s, const std::string& table, bool pg) {
  std::set<std::string> out;
  std::string sql = "PRAGMA table_info(" + table + ")";
  if (pg) {
    // PostgreSQL folds unquoted names to lower case.
    std::string lower = table;
    for (char& c : lower)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    sql = "SELECT column_name FROM information_schema.columns WHERE table_schema = current_schema() "
          "AND table_name = '" + lower + "'";
  }
  detail::Params none;
  ++statementsRun;
  detail::forEachRow(s, sql, none, [&](const soci::row& row) {
    out.insert(detail::asciiUpper(row.get<std::string>(pg ? 0 : 1)));
    return true;
  });
  return out;
}

std::string indexName(const TableDecl& t, const KeyDecl& k) {
  return t.sqlName + "_" + std::string(detail::splitQualified(k.name).name);
}

// What the set-up makes of a table: the table with its declared columns, then its indexes.
struct TablePlan {
  std::string create;
  std::vector<std::string> indexes;
};

TablePlan planOf(const TableDecl& t, bool pg) {
  TablePlan plan;
  plan.create = "CREATE TABLE IF NOT EXISTS " + t.sqlName + " (";
  for (const auto& f : t.fields) plan.create += f.column() + " " + columnType(f.traits, pg) + ", ";
  plan.create += "PRIMARY KEY (" + detail::joinColumns(t, t.primaryKey().fields) + "))";
  for (size_t k = 1; k < t.keys.size(); ++k) {
    const KeyDecl& key = t.keys[k];
    // A non-unique key's index ends with the primary key: the order views page in.
    std::vector<int> columns = key.fields;
    if (!key.unique)
      for (int i : t.primaryKey().fields)
        if (std::find(columns.begin(), columns.end(), i) == columns.end()) columns.push_back(i);
    plan.indexes.push_back(std::string(key.unique ? "CREATE UNIQUE INDEX" : "CREATE INDEX") + " IF NOT EXISTS " +
                           indexName(t, key) + " ON " + t.sqlName + " (" + detail::joinColumns(t, columns) + ")");
  }
  return plan;
}

void createPlanned(soci::session& s, const TableDecl& t, const TablePlan& plan, bool pg) {
  schemaStatement(s, plan.create);
  // Fields declared after the table was created join it as new columns.
  auto columns = existingColumns(s, t.sqlName, pg);
  for (const auto& f : t.fields)
    if (!columns.count(detail::asciiUpper(f.column())))
      schemaStatement(s, "ALTER TABLE " + t.sqlName + " ADD COLUMN " + f.column() + " " + columnType(f.traits, pg));
  for (const auto& index : plan.indexes) schemaStatement(s, index);
}

// The data module's own rows: the version of the schema the set-up last made, and the number
// the watched tables' triggers count their changes in (PostgreSQL also tells its listeners; the
// count is for sessions that cannot listen, behind a pooler in transaction mode).
const std::string kVersions = "DATA_VERSIONS";

std::vector<std::string> versionStatements(const std::vector<TableDecl>& tables, bool pg) {
  std::vector<std::string> out{
      "CREATE TABLE IF NOT EXISTS " + kVersions + " (NAME TEXT PRIMARY KEY, VALUE TEXT NOT NULL DEFAULT '')",
      "INSERT INTO " + kVersions + " (NAME, VALUE) SELECT 'watched', '0' WHERE NOT EXISTS (SELECT 1 FROM " + kVersions +
          " WHERE NAME = 'watched')"};
  if (pg)
    out.push_back("CREATE OR REPLACE FUNCTION data_watched_changed() RETURNS trigger LANGUAGE plpgsql AS "
                  "'BEGIN UPDATE " + kVersions + " SET VALUE = CAST(CAST(VALUE AS BIGINT) + 1 AS TEXT) "
                  "WHERE NAME = ''watched''; PERFORM pg_notify(''" + std::string(detail::kWatchedChannel) +
                  "'', ''''); RETURN NULL; END'");
  for (const auto& t : tables) {
    if (t.isAlias() || !t.watched) continue;
    if (pg) {
      std::string trigger = t.sqlName + "_WATCHED";
      out.push_back("DROP TRIGGER IF EXISTS " + trigger + " ON " + t.sqlName);
      out.push_back("CREATE TRIGGER " + trigger + " AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON " + t.sqlName +
                    " FOR EACH STATEMENT EXECUTE PROCEDURE data_watched_changed()");
      continue;
    }
    for (std::string event : {"INSERT", "UPDATE", "DELETE"})
      out.push_back("CREATE TRIGGER IF NOT EXISTS " + t.sqlName + "_WATCHED_" + event + " AFTER " + event + " ON " +
                    t.sqlName + " BEGIN UPDATE " + kVersions + " SET VALUE = CAST(CAST(VALUE AS INTEGER) + 1 AS TEXT) " +
                    "WHERE NAME = 'watched'; END");
  }
  return out;
}

// The version of a schema: every statement its set-up would run, hashed (FNV-1a). A declaration
// that changes a table, a key or a watched table changes some statement, and so the version.
std::string fingerprintOf(const std::vector<TableDecl>& tables, bool pg) {
  uint64_t h = 1469598103934665603ull;
  auto add = [&h](const std::string& text) {
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    h = (h ^ 0xff) * 1099511628211ull;
  };
  for (const auto& t : tables) {
    if (t.isAlias()) continue;
    TablePlan plan = planOf(t, pg);
    add(plan.create);
    for (const auto& index : plan.indexes) add(index);
  }
  for (const auto& statement : versionStatements(tables, pg)) add(statement);
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// The schema version stored by the last set-up; "" when there is none (a new database).
std::string storedFingerprint(soci::session& s) {
  std::string stored;
  detail::Params p;
  std::string sql = "SELECT VALUE FROM " + kVersions + " WHERE NAME = " + p.addText("schema");
  DataStatus st = detail::guarded([&] {
    detail::forEachRow(s, sql, p, [&](const soci::row& row) {
      stored = row.get<std::string>(0);
      return false;
    });
    return DataStatus{};
  });
  return st ? stored : std::string();
}

void storeFingerprint(soci::session& s, const std::string& fingerprint) {
  schemaStatement(s, "DELETE FROM " + kVersions + " WHERE NAME = 'schema'");
  schemaStatement(s, "INSERT INTO " + kVersions + " (NAME, VALUE) VALUES ('schema', '" + fingerprint + "')");
}

}  // namespace

int Database::schemaStatements() { return statementsRun; }

Database::SchemaState Database::schemaState(soci::session& s) {
  return schemaState(s, fingerprintOf(Catalog::instance().tables(), s.get_backend_name() == "postgresql"));
}

Database::SchemaState Database::schemaState(soci::session& s, const std::string& fingerprint) {
  bool pg = s.get_backend_name() == "postgresql";
  // Asked of the catalogue first: a database of another program has no such table, and a query
  // of it would fail on the server.
  std::string sql = pg ? "SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = current_schema() "
                         "AND table_name = 'data_versions'"
                       : "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = '" + kVersions + "'";
  long long tables = 0;
  detail::Params none;
  detail::forEachRow(s, sql, none, [&](const soci::row& row) {
    tables = std::stoll(detail::columnText(row, 0));
    return false;
  });
  if (tables == 0) return SchemaState::Missing;
  std::string stored = storedFingerprint(s);
  if (stored.empty()) return SchemaState::Missing;
  return stored == fingerprint ? SchemaState::Current : SchemaState::OtherVersion;
}

void Database::createSchema() { createSchema(Catalog::instance().tables()); }

void Database::createSchema(const std::vector<TableDecl>& tables) {
  statementsRun = 0;
  soci::session& s = session();
  bool pg = isPostgres();
  std::string fingerprint = fingerprintOf(tables, pg);
  // A database the set-up last made for these very declarations has everything already.
  if (schemaState(s, fingerprint) == SchemaState::Current) return;
  detail::StatementWatch watch(s);
  for (const auto& t : tables)
    if (!t.isAlias()) createPlanned(s, t, planOf(t, pg), pg);
  for (const auto& statement : versionStatements(tables, pg)) schemaStatement(s, statement);
  storeFingerprint(s, fingerprint);
  detail::schemaChanged();
}

void Database::createTable(const TableDecl& t) {
  soci::session& s = session();
  detail::StatementWatch watch(s);
  bool pg = isPostgres();
  createPlanned(s, t, planOf(t, pg), pg);
  detail::schemaChanged();
}

void Database::dropAll() {
  for (const auto& t : Catalog::instance().tables()) {
    if (t.isAlias()) continue;
    session() << "DROP TABLE IF EXISTS " + t.sqlName;
  }
  session() << "DROP TABLE IF EXISTS " + kVersions;
  detail::schemaChanged();
}

}  // namespace kopa
