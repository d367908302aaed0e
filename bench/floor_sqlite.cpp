// The floor on SQLite's own interface: statements prepared once, each action's reads in one read
// transaction (one WAL read lock instead of one per statement).
#include "floor.h"

#include <sqlite3.h>

#include <stdexcept>

namespace kopa::bench {

namespace {

// Each action resets and steps statements that the constructor prepared once, and turns bad result
// codes into exceptions carrying the connection's message. This check lets ROW and DONE through as
// well as OK, so one test serves binding, stepping and preparing. A read brackets its page and
// lines statements with BEGIN and COMMIT and refills the shared row vectors, while an insert runs
// outside any explicit transaction and commits by itself. Statements are reset before their code
// is checked, so a failed step does not leave them active.
void check(sqlite3* db, int rc) {
  if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
}

std::string text(sqlite3_stmt* st, int column) {
  // The text is fetched before its length because sqlite3_column_text may convert the value, and
  // sqlite3_column_bytes then counts the converted form. NULL becomes an empty string.
  const unsigned char* t = sqlite3_column_text(st, column);
  return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(st, column)))
           : std::string();
}

sqlite3* connect(const std::string& path) {
  sqlite3* db = nullptr;
  // Without the CREATE flag a missing file is an error instead of a new empty database. SQLite
  // usually hands back a handle even on failure, so it is closed after its message is copied; a
  // null handle means memory ran out.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    std::string why = db ? sqlite3_errmsg(db) : "sin memoria";
    sqlite3_close(db);
    throw std::runtime_error(why);
  }
  return db;
}

class SqliteFloor : public Floor {
public:
  SqliteFloor(const std::string& path, size_t pageRows, size_t lineRows) : db_(connect(path)) {
    // The same durability and waits as the program's.
    check(db_, sqlite3_exec(db_, "PRAGMA busy_timeout = 15000; PRAGMA synchronous = FULL", nullptr, nullptr, nullptr));
    first_ = prepare(floor_sql::page("", pageRows));
    after_ = prepare(floor_sql::page(" AND TRANSACCION > $2", pageRows));
    atOrAfter_ = prepare(floor_sql::page(" AND TRANSACCION >= $2", pageRows));
    firstLines_ = prepare(floor_sql::linesOfFirst("", lineRows));
    afterLines_ = prepare(floor_sql::linesOfFirst(" AND TRANSACCION > $2", lineRows));
    atOrAfterLines_ = prepare(floor_sql::linesOfFirst(" AND TRANSACCION >= $2", lineRows));
    insert_ = prepare(floor_sql::insert());
    begin_ = prepare("BEGIN");
    commit_ = prepare("COMMIT");
  }
  ~SqliteFloor() override {
    // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
    // ones.
    for (sqlite3_stmt* st : statements_) sqlite3_finalize(st);
    sqlite3_close(db_);
  }

  void firstPage(const std::string& company) override { read(first_, firstLines_, company, nullptr); }
  void pageAfter(const std::string& company, const std::string& code) override {
    read(after_, afterLines_, company, &code);
  }
  void pageAtOrAfter(const std::string& company, const std::string& code) override {
    read(atOrAfter_, atOrAfterLines_, company, &code);
  }

  void insert(const std::string& company, const std::string& code, const std::string& description) override {
    bind(insert_, 1, company);
    bind(insert_, 2, code);
    bind(insert_, 3, description);
    // In autocommit mode this step also commits, so its time includes the synchronous write. The
    // reset repeats the step's error, which keeps the message for check().
    int rc = sqlite3_step(insert_);
    sqlite3_reset(insert_);
    check(db_, rc);
  }

private:
  sqlite3_stmt* prepare(const std::string& sql) {
    sqlite3_stmt* st = nullptr;
    check(db_, sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr));
    statements_.push_back(st);
    return st;
  }
  // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the string must outlive the
  // stepping. SQLite numbers $ names by first appearance, so $1 must come before $2 in the text
  // for these positions to match.
  void bind(sqlite3_stmt* st, int n, const std::string& value) {
    check(db_, sqlite3_bind_text(st, n, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));
  }
  void run(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    check(db_, rc);
  }

  void read(sqlite3_stmt* page, sqlite3_stmt* lines, const std::string& company, const std::string* code) {
    rows_.clear();
    lines_.clear();
    // A plain BEGIN takes no lock. The first step of the page statement starts the read snapshot,
    // and the lines statement then sees the same state until COMMIT.
    run(begin_);
    for (sqlite3_stmt* st : {page, lines}) {
      bind(st, 1, company);
      if (code) bind(st, 2, *code);
    }
    int rc;
    // The loop ends on DONE or on an error; rc keeps which one until the check after the reset.
    while ((rc = sqlite3_step(page)) == SQLITE_ROW) {
      FloorRow& r = rows_.emplace_back();
      r.company = text(page, 0);
      r.code = text(page, 1);
      r.description = text(page, 2);
      r.term = sqlite3_column_int(page, 3);
      r.amortization = sqlite3_column_int(page, 4);
    }
    sqlite3_reset(page);
    check(db_, rc);
    while ((rc = sqlite3_step(lines)) == SQLITE_ROW) {
      auto& line = lines_.emplace_back();
      for (int c = 0, n = sqlite3_column_count(lines); c < n; ++c) line.push_back(text(lines, c));
    }
    sqlite3_reset(lines);
    check(db_, rc);
    run(commit_);
  }

  sqlite3* db_;
  // Owns every prepared statement for the destructor; the named pointers below only refer to them.
  std::vector<sqlite3_stmt*> statements_;
  sqlite3_stmt *first_, *after_, *atOrAfter_, *firstLines_, *afterLines_, *atOrAfterLines_, *insert_, *begin_, *commit_;
};

}  // namespace

std::unique_ptr<Floor> openSqliteFloor(const std::string& path, size_t pageRows, size_t lineRows) {
  return std::make_unique<SqliteFloor>(path, pageRows, lineRows);
}

void connectSqliteOnly(const std::string& path) { sqlite3_close(connect(path)); }

}  // namespace kopa::bench
