// One read transaction for the reads of a user action on SQLite: each statement run alone takes
// and lets go of the WAL read lock, a file lock, which costs as much as reading a small page.
#include <kopa/data/database.h>

#include "sql_support.h"
#include "statement_cache.h"

#include <kopa/rt/display.h>

#include <soci/sqlite3/soci-sqlite3.h>

namespace kopa {

namespace {

thread_local int depth = 0;
thread_local soci::session* openOn = nullptr;  // the session whose read transaction the scope holds

void runBare(soci::session& s, const char* sql) {
  detail::Params none;
  detail::CachedStatement st(s, sql, none, detail::Answer::None);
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

void endReads() {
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

ReadTogether::ReadTogether() {
  // Registered once: the start of every wait for the person ends the reads of the action before it.
  static const bool listening = (onWaitingForPerson(&detail::endReads), true);
  (void)listening;
  ++depth;
}

ReadTogether::~ReadTogether() {
  if (--depth == 0) detail::endReads();
}

}  // namespace kopa
