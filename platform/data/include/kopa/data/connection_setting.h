#pragma once
// The database setting, read in one place: which database, how a session reaches it, how long
// it waits for the server, and how the setting is shown without its secrets.
//
// "sqlite:PATH", or "postgresql://" followed by libpq's keywords ("host=h dbname=d user=u
// password=w") or libpq's URI ("postgresql://u:w@h:5432/d?sslmode=require"). On PostgreSQL a
// session waits at most `connect_timeout` seconds to connect (default 10) and `statement_timeout`
// seconds for a statement (default 30, decimals allowed, 0 without limit); both may be given in
// the setting as keywords or URI parameters. The connection keeps TCP keep-alives on, so that a
// server that is gone is noticed while a statement waits. `pool_mode=transaction` says that a
// pooler hands each transaction another server session: nothing is kept in the session then
// (statements are not prepared on the server, the program itself cancels a statement at its
// limit, and changes of the watched tables are read from the database instead of being told).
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
  bool transactionPooling = false;  // pool_mode=transaction
  // The database as messages name it: the file, or the server's host, port, database and user;
  // never the setting's own text, nor a password.
  std::string shown;
  std::vector<std::string> secrets;  // the passwords it holds, as written and as meant
};

// Reads a setting; throws DatabaseUnavailable, naming the part that is wrong (never the setting's
// text), when it is neither form, libpq cannot read it or a keyword of the program's is wrong.
ConnectionSetting readConnectionSetting(const std::string& setting);

// The setting as any output may show it: a password keyword, the password of a URI's user part
// and a URI's password parameter are left out. Every setting that is shown goes through here.
std::string withoutSecrets(const std::string& setting);

// A text to show (a driver's message) with every secret of `secrets` replaced by "***".
std::string hideSecrets(std::string text, const std::vector<std::string>& secrets);

}  // namespace kopa
