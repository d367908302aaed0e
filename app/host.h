#pragma once
// The host's jobs besides running a procedure: sign-on, a new database, sample rows and the
// security commands.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace kopa2::host {

// The database setting: --db, else KOPA2_DB, else a file in the user's data folder.
std::string databaseSetting(const std::string& fromCommandLine);
// The number of a request given on the command line: a whole number 0-255 written in digits.
std::optional<int> requestNumber(const std::string& text);
// The password: KOPA2_PASSWORD, else asked on the terminal without echo.
std::string readPassword(const std::string& prompt);

// Creates the schema, company and a user holding every right; `demo` adds the demo master data
// (demo_rows.h).
void initialise(const std::string& user, const std::string& password, const std::string& company, bool demo);

// The status the program ends with once its windows are closed: when the settings store failed
// to write (the user was told at the window), the reason goes to `err` and a success becomes an
// error.
int withSettingsSaved(int status, std::ostream& err);

// "security ..." commands; returns the exit status and writes errors to `err`.
int securityCommand(const std::vector<std::string>& words, std::ostream& err);

}  // namespace kopa2::host
