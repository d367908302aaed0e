#pragma once
// Numbers of new lines found by SQL (the next item of a distribution process, the next priority
// and item of a template line): the highest number among the rows a statement reads, the number
// after it within the field's type, and the write of a new line that meets a number another
// user stored first.
#include <kopa/cl/file_manager.h>
#include <kopa/data/renumbering.h>
#include <kopa2/sql_statement.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kopa2 {

// The highest `field` (a whole-number field of `table`) among the rows `statement` reads through
// the table's manager; 0 when it reads none. A statement the database refuses, or a read that
// fails half way, shows the runtime's stop message with the database's text and gives nullopt:
// the caller ends its insert rather than number from part of the rows (`onRefused` says what the
// stop message holds). The table's buffer is given back as it was.
std::optional<int64_t> HighestNumber(std::string_view table, const std::string& statement, std::string_view field,
                                     StatementFailure onRefused = StatementFailure::Stop);

// The number after `highest` in a field of `traits`; nullopt when the field cannot hold it.
std::optional<int64_t> NumberAfter(int64_t highest, const kopa::FieldTraits& traits);

// The number after the highest `field` among the rows `statement` reads (HighestNumber, then
// NumberAfter). nullopt when the rows could not be read (HighestNumber has said why) or the field
// holds no number after the highest: then `full(highest)` is shown under `title`.
std::optional<int64_t> NextNumber(std::string_view table, const std::string& statement, std::string_view field,
                                  const std::function<std::string(int64_t highest)>& full, const std::string& title,
                                  StatementFailure onRefused = StatementFailure::Stop);

// Inserts the buffer of `file`, a line numbered in its parent's series: writers of the series
// take turns, and when its number is taken (another user stored a line with it since this one was
// numbered), `renumber` numbers the buffer again from the rows stored now and it is written with
// that number: other users' inserts never refuse this one, and it never overwrites a stored row.
// `renumber` returns false when it could not number (it has reported why). Every other failure of
// the write is reported by the table manager. Returns 0 when the row was written.
int InsertRenumbering(kopa::FileManager& file, const std::function<bool()>& renumber);

}  // namespace kopa2
