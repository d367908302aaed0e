/*
 * Runs plain SQL over one soci session as the measure for the benchmarks. The constructor binds
 * each prepared statement to the object's own fields, so a call only sets company_, code_ or
 * description_ and executes. A page read lands row by row in row_ and is copied to rows_,
 * replacing the page before. connectAndFirstPage shares none of this: it connects and prepares
 * anew on each call.
 */
#include "floor.h"

#include <kopa/data/connection_setting.h>
#include <kopa/data/database.h>

#include <soci/postgresql/soci-postgresql.h>
#include <soci/sqlite3/soci-sqlite3.h>

namespace kopa::bench {

namespace {

// The condition is pasted straight after the company test, so it is either empty or starts with a
// space and AND.
std::string pageQuery(const char* condition, size_t rows) {
  return std::string("SELECT COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION FROM TRF WHERE COMPANIA = :c") +
         condition + " ORDER BY COMPANIA, TRANSACCION LIMIT " + std::to_string(rows);
}

}  // namespace

std::unique_ptr<soci::session> Floor::connect(const std::string& setting) {
  // The prefix is seven characters long: "sqlite:/tmp/a.db" opens /tmp/a.db. Any other setting
  // goes to PostgreSQL.
  if (setting.rfind("sqlite:", 0) == 0)
    return std::make_unique<soci::session>(soci::sqlite3, "db=\"" + setting.substr(7) + "\"");
  // The server as the program reaches it: the setting's own words for the program
  // (statement_timeout) are not the driver's.
  return std::make_unique<soci::session>(soci::postgresql, readConnectionSetting(setting).libpq);
}

struct Floor::Page {
  soci::statement statement;
  explicit Page(soci::session& s) : statement(s) {}
};

Floor::Floor(const std::string& setting, size_t pageRows) : session_(connect(setting)) {
  soci::session& s = *session_;
  // The same durability as the program's: a commit reaches the disk.
  if (s.get_backend_name() == "sqlite3") s << "PRAGMA synchronous = FULL";
  // The into() calls follow the column order of pageQuery, since soci matches them by position;
  // the use() values are matched by name. Both hold references to members, which must stay in
  // place as long as the statements.
  auto page = [&](const char* condition, bool withCode) {
    auto p = std::make_unique<Page>(s);
    p->statement.exchange(soci::into(row_.company));
    p->statement.exchange(soci::into(row_.code));
    p->statement.exchange(soci::into(row_.description));
    p->statement.exchange(soci::into(row_.term));
    p->statement.exchange(soci::into(row_.amortization));
    p->statement.exchange(soci::use(company_, "c"));
    // The first page's query has no :t, so no code is bound for it.
    if (withCode) p->statement.exchange(soci::use(code_, "t"));
    p->statement.alloc();
    p->statement.prepare(pageQuery(condition, pageRows));
    p->statement.define_and_bind();
    return p;
  };
  first_ = page("", false);
  after_ = page(" AND TRANSACCION > :t", true);
  atOrAfter_ = page(" AND TRANSACCION >= :t", true);
  insert_ = std::make_unique<soci::statement>(
      (s.prepare << "INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) "
                    "VALUES (:c, :t, :d, 30, 0)",
       soci::use(company_), soci::use(code_), soci::use(description_)));
}

// Defined here because Page is complete only in this file, and the unique_ptr members need that to
// delete it.
Floor::~Floor() = default;

void Floor::read(Page& page) {
  rows_.clear();
  // execute(true) already fetches the first row, hence the do loop; with no row, rows_ stays
  // empty.
  if (!page.statement.execute(true)) return;
  do rows_.push_back(row_);
  while (page.statement.fetch());
}

void Floor::firstPage(const std::string& company) {
  company_ = company;
  read(*first_);
}

void Floor::pageAfter(const std::string& company, const std::string& code) {
  company_ = company;
  code_ = code;
  read(*after_);
}

void Floor::pageAtOrAfter(const std::string& company, const std::string& code) {
  company_ = company;
  code_ = code;
  read(*atOrAfter_);
}

void Floor::insert(const std::string& company, const std::string& code, const std::string& description) {
  company_ = company;
  code_ = code;
  description_ = description;
  insert_->execute(true);  // its own transaction: committed when it returns
}

void Floor::connectAndFirstPage(const std::string& setting, const std::string& company, size_t pageRows) {
  auto s = connect(setting);
  FloorRow row;
  std::string c = company;
  std::vector<FloorRow> rows;
  soci::statement st = (s->prepare << pageQuery("", pageRows), soci::into(row.company), soci::into(row.code),
                        soci::into(row.description), soci::into(row.term), soci::into(row.amortization),
                        soci::use(c));
  if (!st.execute(true)) return;
  do rows.push_back(row);
  while (st.fetch());
}

}  // namespace kopa::bench
