#include "bench_database.h"

#include <kopa/data/database.h>
#include <kopa/data/globals.h>
#include <kopa/procedures.h>
#include <kopa/waq55.h>
#include <kopa2/module.h>
#include <kopa2/register_procedures.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace kopa::bench {

namespace {

// Company codes hold 20 characters: the prefix leaves room for what each benchmark adds.
constexpr const char* kPrefix = "KOPA2BENCH";
constexpr const char* kUser = "KOPA2BENCH";

std::filesystem::path ownPath() { return std::filesystem::temp_directory_path() / "kopa2-bench.db"; }

// Doubles inner quotes, so O'Neil becomes 'O''Neil' and stays one SQL literal.
std::string quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

void run(const std::string& sql) {
  DataStatus st = Database::execute(sql);
  if (!st) throw std::runtime_error(st.message + " (" + sql + ")");
}

// Whether the company holds the rows a fill leaves, code(0) to code(rows - 1) and no other: a
// fill is one statement, so its first and last codes stand for it, and another code is one that
// sorts before the first or after the last. Nothing is counted: a long list is seen at once.
bool filled(const std::string& company, int rows) {
  Database::Rows r;
  std::string c = "COMPANIA = " + quoted(company);
  std::string sql = rows == 0 ? "SELECT COUNT(*) FROM (SELECT 1 FROM TRF WHERE " + c + " LIMIT 1) k"
                              : "SELECT (SELECT MIN(TRANSACCION) FROM TRF WHERE " + c + ") = " + quoted(code(0)) +
                                    " AND (SELECT MAX(TRANSACCION) FROM TRF WHERE " + c + ") = " +
                                    quoted(code(rows - 1)) + " AND EXISTS (SELECT 1 FROM TRF WHERE " + c +
                                    " AND TRANSACCION = " + quoted(code(rows - 1)) + ")";
  DataStatus st = Database::query(sql, r);
  if (!st) throw std::runtime_error(st.message);
  std::string answer = r.rows.empty() ? "" : r.rows[0][0];
  return rows == 0 ? answer == "0" : (answer == "1" || answer == "t");
}

}  // namespace

// A variable that is set but empty counts as unset and gives the file in the temporary directory.
std::string setting() {
  if (const char* s = std::getenv("KOPA2_BENCH_DB"); s && *s) return s;
  return "sqlite:" + ownPath().string();
}

bool ownFile() { return setting() == "sqlite:" + ownPath().string(); }

void openDatabase() {
  if (Database::isOpen() && Database::setting() == setting()) return;
  Database::open(setting(), Database::OpenMode::CreateMissing);
}

// The prefix and dash take 11 of the 20 characters, which leaves 9 for use.
std::string company(const std::string& use) { return use.empty() ? kPrefix : std::string(kPrefix) + "-" + use; }

// Gives T0000042 for 42; it must stay in step with the codes fillTransactions builds in SQL.
std::string code(int i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "T%07d", i);
  return buf;
}

void fillTransactions(const std::string& company, int rows) {
  openDatabase();
  if (filled(company, rows)) return;
  run("DELETE FROM TRF WHERE COMPANIA = " + quoted(company));
  if (rows == 0) return;
  // Made by the database itself: a few seconds for millions of rows. The descriptions follow
  // another order than the codes (7919 is prime: every description differs).
  std::string n = std::to_string(rows);
  if (Database::isPostgres()) {
    run("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) SELECT " + quoted(company) +
        ", 'T' || lpad(i::text, 7, '0'), 'Descripcion ' || lpad(((i::bigint * 7919) % " + n +
        ")::text, 7, '0'), i % 90, 0 FROM generate_series(0, " + n + " - 1) AS i");
    run("ANALYZE TRF");
    return;
  }
  run("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + n +
      " - 1) INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) SELECT " + quoted(company) +
      ", printf('T%07d', i), printf('Descripcion %07d', (i * 7919) % " + n + "), i % 90, 0 FROM n");
  run("ANALYZE TRF");
}

void signOn(const std::string& company) {
  openDatabase();
  static bool loaded = false;
  // Loading, registering and granting happen once per process; the user and company below are set
  // on every call, so a benchmark can switch company by signing on again.
  if (!loaded) {
    loaded = true;
    auto ini = std::filesystem::temp_directory_path() / "kopa2-bench.ini";
    setenv("KOPA2_INI", ini.c_str(), 1);
    kopa2::moduleLoad();
    kopa2::registerProcedures();
    waq55::grant(kUser, "*", true, true, true, true);
  }
  waq::USUARIO().set(kUser);
  waq::APLICACION().set(waq55::kApplication);
  glo::CIAUSR().set(company);
}

void removeOwnRows() {
  if (!Database::isOpen()) return;
  // The dash in the pattern keeps out companies that merely begin with the same letters, such as
  // KOPA2BENCHX.
  std::string own = "COMPANIA = " + quoted(kPrefix) + " OR COMPANIA LIKE " + quoted(std::string(kPrefix) + "-%");
  run("DELETE FROM TRF WHERE " + own);
  run("DELETE FROM WAQD WHERE USUARIO = " + quoted(kUser));
}

}  // namespace kopa::bench
