#include "write_transaction.h"

#include "sql_support.h"
#include "statement_watch.h"

#include <kopa/data/database.h>

#include <cstdint>
#include <string>

namespace kopa::detail {

namespace {
thread_local int depth = 0;

// The same number for a series in every program: the PostgreSQL lock is shared by all of them.
int seriesNumber(std::string_view series) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : series) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return static_cast<int>(static_cast<uint32_t>(h ^ (h >> 32)));
}

void runPlain(soci::session& s, const std::string& sql) {
  StatementWatch watch(s);
  s << sql;
}
}  // namespace

WriteTransaction::WriteTransaction(soci::session& s) : s_(s) {
  if (depth == 0) {
    endReads();  // a user action's reads end before it writes
    // IMMEDIATE takes SQLite's write lock at once, so two writers wait instead of deadlocking.
    runPlain(s_, Database::isPostgres() ? "BEGIN" : "BEGIN IMMEDIATE");
    outermost_ = true;
  }
  ++depth;
}

WriteTransaction::~WriteTransaction() {
  --depth;
  if (!outermost_ || done_) return;
  try {
    runPlain(s_, "ROLLBACK");
  } catch (...) {
    // A lost connection has already dropped the transaction.
  }
}

void WriteTransaction::lockSeries(std::string_view series) {
  if (!Database::isPostgres()) return;
  int key = seriesNumber(series);
  StatementWatch watch(s_);
  // The schema is part of the lock: the programs of another schema on the server write other rows.
  s_ << "SELECT pg_advisory_xact_lock(hashtext(current_schema()) & 2147483647, :k)", soci::use(key);
}

void WriteTransaction::commit() {
  if (!outermost_) return;
  runPlain(s_, "COMMIT");
  done_ = true;
}

void WriteTransaction::savepoint() { runPlain(s_, "SAVEPOINT kopa_write"); }

void WriteTransaction::backToSavepoint() { runPlain(s_, "ROLLBACK TO SAVEPOINT kopa_write"); }

}  // namespace kopa::detail
