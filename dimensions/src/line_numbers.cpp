#include <kopa2/line_numbers.h>

#include <kopa2/sql_statement.h>

#include <kopa/data/globals.h>
#include <kopa/rt/display.h>

namespace kopa2 {

using namespace kopa;

std::optional<int64_t> HighestNumber(std::string_view table, const std::string& statement, std::string_view fieldName,
                                     StatementFailure onRefused) {
  FileManager& file = Access(table);
  Record& rows = file.buffer();
  // Reading the rows overwrites the file's buffer, so its record is set aside here and put back
  // whether or not the walk succeeds.
  Record saved(rows.table());
  saved.copyFrom(rows);
  std::optional<int64_t> highest;
  if (setStatement(file, statement, onRefused)) {
    // Without rows the highest is 0, so numbering starts at 1.
    int64_t most = 0;
    int rc;
    while ((rc = file.Next()) == 0) most = std::max(most, rows[fieldName].integer());
    // Rows that broke off would number from part of them.
    if (rc == DataStatus::NotFound) highest = most;
    else reportStatementFailure(statement, onRefused);
  }
  rows.copyFrom(saved);
  return highest;
}

// For a field whose highest value is 255, 254 gives 255 and 255 gives nothing.
std::optional<int64_t> NumberAfter(int64_t highest, const FieldTraits& traits) {
  if (highest >= wholeNumberRange(traits).highest) return std::nullopt;
  return highest + 1;
}

std::optional<int64_t> NextNumber(std::string_view table, const std::string& statement, std::string_view fieldName,
                                  const std::function<std::string(int64_t highest)>& full, const std::string& title,
                                  StatementFailure onRefused) {
  std::optional<int64_t> highest = HighestNumber(table, statement, fieldName, onRefused);
  if (!highest) return std::nullopt;
  std::optional<int64_t> next = NumberAfter(*highest, Access(table).buffer()[fieldName].traits());
  if (!next) message(full(*highest), title, MessageIcon::Exclamation);
  return next;
}

int InsertRenumbering(FileManager& file, const std::function<bool()>& renumber) {
  bool renumberFailed = false;
  DataStatus st = file.TryInsertInSeries(renumber, renumberFailed);
  // A numbering that could not be made has said why already.
  if (!st && !renumberFailed) file.errors()->ThrowData(ErrorClass::AddFailed, file.table(), st);
  return st.code;
}

}  // namespace kopa2
