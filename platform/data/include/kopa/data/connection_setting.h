#pragma once
// The database setting, read in one place: which database, how a session reaches it, how long
// it waits for the server, and how the setting is shown without its secrets.
//
// "sqlite:PATH", or "postgresql://" followed by libpq's keywords ("host=h dbname=d user=u
// password=w") or libpq's URI ("postgresql://u:w@h:5432/d?sslmode=require"). On PostgreSQL a
// session waits at most `connect_timeout` seconds to connect (default 10) and `statement_timeout`
// seconds for a statement (default 30, decimals allowed, 0 without limit); both may be given in
// the setting as keywords or URI parameters. The connection keeps TCP keep-alives on, so that a
// server that is gone is noticed while a statement waits.
#include <string>
#include <vector>

namespace kopa {

struct ConnectionSetting {
  bool postgres = false;
  std::string sqlitePath;  // SQLite: the database file
  // PostgreSQL: libpq's connection string, with the connect time-out and the keep-alives added
  // where the setting gives none, and without the setting's own `statement_timeout`.
  std::string libpq;
  int connectTimeoutSeconds = 10;
  double statementTimeoutSeconds = 30;
  std::string shown;  // the setting as messages show it: without passwords
  std::vector<std::string> secrets;  // the passwords it holds, as written and as meant
};

// Reads a setting; throws DatabaseUnavailable, naming the setting without its secrets, when it is
// neither form or a time-out is not a number.
ConnectionSetting readConnectionSetting(const std::string& setting);

// The setting as any output may show it: a password keyword, the password of a URI's user part
// and a URI's password parameter are left out. Every setting that is shown goes through here.
std::string withoutSecrets(const std::string& setting);

// A text to show (a driver's message) with every secret of `secrets` replaced by "***".
std::string hideSecrets(std::string text, const std::vector<std::string>& secrets);

}  // namespace kopa
