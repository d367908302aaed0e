// One read transaction for the reads of a user action on SQLite: each statement run alone takes
// and lets go of the WAL read lock, a file lock, which costs as much as reading a small page.
#include <kopa/data/database.h>

#include "sql_support.h"
#include "statement_cache.h"
#include "statement_watch.h"

#include <kopa/rt/display.h>

#include <soci/sqlite3/soci-sqlite3.h>

namespace kopa {

namespace {

thread_local int depth = 0;
thread_local uint64_t actions = 0;
thread_local soci::session* openOn = nullptr;  // the session whose read transaction the scope holds

void runBare(soci::session& s, const char* sql) {
  detail::Params none;
  detail::CachedStatement st(s, sql, none, detail::Answer::None);
  detail::StatementWatch watch(s);
  st.statement().execute(true);
}

bool autocommit(soci::session& s) {
  return sqlite_api::sqlite3_get_autocommit(static_cast<soci::sqlite3_session_backend*>(s.get_backend())->conn_) != 0;
}

}  // namespace

namespace detail {

void beforeRead(soci::session& s) {
  if (depth == 0 || openOn || Database::isPostgres() || waitingForPerson()) return;
  if (!autocommit(s)) return;  // inside a write's own transaction
  runBare(s, "BEGIN");
  openOn = &s;
}

uint64_t actionSerial() { return actions; }

void endReads() {
  ++actions;
  if (!openOn) return;
  soci::session* s = openOn;
  openOn = nullptr;
  // A session the thread let go (a lost connection) took its transaction with it.
  if (!statementCache(*s) || autocommit(*s)) return;
  try {
    runBare(*s, "COMMIT");
  } catch (const soci::soci_error&) {
    // Nothing was written: a read transaction that cannot end cleanly ends with its connection.
    dropThreadSession();
  }
}

}  // namespace detail

namespace {
// The start of every wait for the person ends the reads of the action before it.
const bool listening = (onWaitingForPerson(&detail::endReads), true);
}  // namespace

ReadTogether::ReadTogether() { ++depth; }

ReadTogether::~ReadTogether() {
  if (--depth == 0) detail::endReads();
}

}  // namespace kopa
