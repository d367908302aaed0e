/*
 * Keeps the transaction browse running on the display's procedure thread: a loop calls its
 * procedure again whenever the window closes, until the destructor ends it. The list accessors
 * look up the top window on every call, so a reference taken before a reopening must not be kept.
 */
#include "browse_session.h"

#include <kopa/data/database.h>
#include <kopa/data/globals.h>
#include <kopa/procedures.h>

namespace kopa::bench {

BrowseSession::BrowseSession() {
  ui_.start([this] {
    while (!stop_) {
      GLOBALREQUEST() = 0;
      callProcedure("KOPA2:BRWTRF");
    }
  });
}

BrowseSession::~BrowseSession() {
  // Set before the close: the loop tests it once the procedure returns, and would otherwise open
  // another browse and keep waitFinished waiting.
  stop_ = true;
  ui_.close();
  ui_.waitFinished();
}

BrowseClass& BrowseSession::transactions() {
  return dynamic_cast<BrowseClass&>(*ui_.top()->find("?Browse:1")->list);
}

BrowseClass& BrowseSession::lines() { return dynamic_cast<BrowseClass&>(*ui_.top()->find("?List")->list); }

std::string BrowseSession::lastCode() {
  BrowseClass& b = transactions();
  return b.rows() ? b.record(b.rows() - 1)["TRF:TRANSACCION"].clipped() : std::string();
}

std::string BrowseSession::currentCode() {
  BrowseClass& b = transactions();
  // The highlighted row counts from 1, with 0 for none: row 1 is record(0).
  return b.current() ? b.record(static_cast<size_t>(b.current() - 1))["TRF:TRANSACCION"].clipped() : std::string();
}

void typeNewTransaction(ScriptedDisplay& ui, const std::string& code) {
  ui.start([] {
    GLOBALREQUEST() = InsertRequest;
    callProcedure("KOPA2:FRMTRF");
  });
  ui.type("?TRF:TRANSACCION", code);
  ui.type("?TRF:DESCRIPCION", "Guardada " + code);
}

namespace {
std::pair<size_t, size_t> pageSizes() {
  // Measured once per process, by a session closed again before the sizes are returned.
  static std::pair<size_t, size_t> rows = [] {
    BrowseSession s;
    return std::pair{s.transactions().pageRows, s.lines().pageRows};
  }();
  return rows;
}
}  // namespace

uint64_t BrowseSession::statements() {
  uint64_t n = 0;
  ui_.onProcedureThread([&] { n = Database::statementsSent(); });
  return n;
}

size_t browsePageRows() { return pageSizes().first; }
size_t browseLineRows() { return pageSizes().second; }

}  // namespace kopa::bench
