#include "floor.h"

#include <kopa/data/catalog.h>
#include <kopa/data/connection_setting.h>

namespace kopa::bench {

namespace floor_sql {

namespace {
constexpr const char* kTransactionColumns = "COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION";

// Every column of the template lines, as the program's own table declares them.
std::string lineColumns() {
  std::string out;
  for (const FieldDecl& f : Catalog::instance().table("TRFI").fields) out += (out.empty() ? "" : ", ") + f.column();
  return out;
}
}  // namespace

std::string page(const char* condition, size_t rows) {
  return std::string("SELECT ") + kTransactionColumns + " FROM TRF WHERE COMPANIA = $1" + condition +
         " ORDER BY COMPANIA, TRANSACCION LIMIT " + std::to_string(rows);
}

// The first row of the page by the same index, again in the same statement: the lines need
// no answer of the page's before they are asked.
std::string linesOfFirst(const char* condition, size_t lines) {
  return "SELECT " + lineColumns() +
         " FROM TRFI WHERE (COMPANIA, TRANSACCION) = (SELECT COMPANIA, TRANSACCION FROM TRF WHERE COMPANIA = $1" +
         condition + " ORDER BY COMPANIA, TRANSACCION LIMIT 1) ORDER BY COMPANIA, TRANSACCION, IMPUTACION, ITEM LIMIT " +
         std::to_string(lines);
}

std::string insert() {
  return std::string("INSERT INTO TRF (") + kTransactionColumns + ") VALUES ($1, $2, $3, 30, 0)";
}

}  // namespace floor_sql

std::unique_ptr<Floor> Floor::open(const std::string& setting, size_t pageRows, size_t lineRows) {
  ConnectionSetting c = readConnectionSetting(setting);
  // The server as the program reaches it: the setting's own words for the program
  // (statement_timeout) are not libpq's.
  if (c.postgres) return openPostgresFloor(c.libpq, pageRows, lineRows);
  return openSqliteFloor(c.sqlitePath, pageRows, lineRows);
}

void Floor::connectOnly(const std::string& setting) {
  ConnectionSetting c = readConnectionSetting(setting);
  if (c.postgres) connectPostgresOnly(c.libpq);
  else connectSqliteOnly(c.sqlitePath);
}

}  // namespace kopa::bench
