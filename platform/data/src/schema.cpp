// The database schema made from the table declarations: tables named by their codes, columns by
// their field names, unquoted, so that hand-written statements run as written on both databases.
#include <kopa/data/database.h>

#include "sql_support.h"
#include "statement_cache.h"
#include "statement_watch.h"
#include "text_util.h"

#include <algorithm>
#include <atomic>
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

}  // namespace

int Database::schemaStatements() { return statementsRun; }

void Database::createSchema() {
  statementsRun = 0;
  for (const auto& t : Catalog::instance().tables())
    if (!t.isAlias()) createTable(t);
}

void Database::createTable(const TableDecl& t) {
  soci::session& s = session();
  detail::StatementWatch watch(s);
  bool pg = isPostgres();
  std::string sql = "CREATE TABLE IF NOT EXISTS " + t.sqlName + " (";
  for (const auto& f : t.fields) sql += f.column() + " " + columnType(f.traits, pg) + ", ";
  sql += "PRIMARY KEY (" + detail::joinColumns(t, t.primaryKey().fields) + "))";
  schemaStatement(s, sql);
  // Fields declared after the table was created join it as new columns.
  auto columns = existingColumns(s, t.sqlName, pg);
  for (const auto& f : t.fields)
    if (!columns.count(detail::asciiUpper(f.column())))
      schemaStatement(s, "ALTER TABLE " + t.sqlName + " ADD COLUMN " + f.column() + " " + columnType(f.traits, pg));
  for (size_t k = 1; k < t.keys.size(); ++k) {
    const KeyDecl& key = t.keys[k];
    // A non-unique key's index ends with the primary key: the order views page in.
    std::vector<int> columns = key.fields;
    if (!key.unique)
      for (int i : t.primaryKey().fields)
        if (std::find(columns.begin(), columns.end(), i) == columns.end()) columns.push_back(i);
    schemaStatement(s, std::string(key.unique ? "CREATE UNIQUE INDEX" : "CREATE INDEX") + " IF NOT EXISTS " +
                           indexName(t, key) + " ON " + t.sqlName + " (" + detail::joinColumns(t, columns) + ")");
  }
  detail::schemaChanged();
}

void Database::dropAll() {
  for (const auto& t : Catalog::instance().tables()) {
    if (t.isAlias()) continue;
    session() << "DROP TABLE IF EXISTS " + t.sqlName;
  }
  detail::schemaChanged();
}

}  // namespace kopa
