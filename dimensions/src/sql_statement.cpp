#include <kopa2/sql_statement.h>

#include <kopa/data/globals.h>
#include <kopa/rt/display.h>

#include <cassert>

namespace kopa2 {

using namespace kopa;

bool setStatement(FileManager& table, const std::string& statement, StatementFailure onRefused) {
  std::string text = clip(statement);
  // Values reach the text only as literals of fields, so a statement never outgrows its buffer.
  assert(text.size() < StatementBufferSize && "statement longer than the statement buffer");
  table.SetSQL(text);
  if (ERRORCODE() == 0) return true;
  reportStatementFailure(text, onRefused);
  return false;
}

void reportStatementFailure(const std::string& statement, StatementFailure how) {
  if (!toTellInThisAction(ERRORCODE())) return;
  switch (how) {
    case StatementFailure::Silent: break;
    case StatementFailure::Stop: STOP(FILEERRORMSG()); break;
    case StatementFailure::StopWithCode: STOP(std::to_string(ERRORCODE()) + " " + FILEERRORMSG()); break;
    case StatementFailure::MessageAndStatement:
      message(FILEERRORMSG(), "KOPA2", MessageIcon::Exclamation);
      setClipboard(clip(statement));
      message(clip(statement), "KOPA2", MessageIcon::Exclamation);
      break;
    case StatementFailure::StopWithStatement:
      setClipboard(clip(statement));
      STOP(std::to_string(ERRORCODE()) + " " + FILEERRORMSG() + " " + clip(statement));
      break;
  }
}

}  // namespace kopa2
