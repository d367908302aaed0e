#pragma once
// A statement set on a table, whose rows are then read in order, and what is said when the data
// layer refuses it. The forms differ only in what they tell the user.
#include <kopa/cl/file_manager.h>

#include <string>

namespace kopa2 {

// The statement buffer the forms build their text in: CSTRING(10040).
inline constexpr size_t StatementBufferSize = 10040;

enum class StatementFailure {
  Silent,               // nothing is said: a refused statement simply reads no row
  Stop,                 // the stop prompt with the data layer's message
  StopWithCode,         // the stop prompt: the error code, a blank and the data layer's message
  MessageAndStatement,  // the data layer's message; then the statement, put on the clipboard too
  StopWithStatement,    // the stop prompt: the error code, the data layer's message and the statement,
                        // which is put on the clipboard first
};

// Sets `statement` (trailing blanks removed) as the SQL statement of `table`. False when the data
// layer refused it, after telling the user as `onRefused` says.
bool setStatement(kopa::FileManager& table, const std::string& statement, StatementFailure onRefused);
// Tells the user that the data layer refused `statement`, or broke off its rows, as `how` says.
void reportStatementFailure(const std::string& statement, StatementFailure how);

}  // namespace kopa2
