#pragma once
// The SQL database behind the data module: SQLite (embedded, the default) or PostgreSQL,
// chosen by one setting: "sqlite:PATH" or a "postgresql://..." connection string, either
// "postgresql://host=H port=P dbname=D user=U password=W" (libpq's keywords after the scheme) or
// libpq's URI form "postgresql://U:W@H:P/D".
// Every thread talks through a session of its own, opened on first use.
#include <kopa/data/record.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace soci { class session; }

namespace kopa {

// The outcome of a data operation: code 0 is success.
struct DataStatus {
  enum Code {
    Ok = 0,
    NotFound = 33,        // no row for the key / no more rows
    DuplicateKey = 40,    // a unique key is already taken
    Refused = 90,         // the database refused a statement (message holds its text)
    HasChildren = 47,     // related rows exist (delete or key change refused)
    NoParent = 48,        // the parent row of a child is missing (insert or link change refused)
    Changed = 89,         // the stored row is no longer the one read (another user changed it)
    Unavailable = 91,     // connection lost or file locked
    ReadOnly = 92,        // the database takes no writes (a read-only file or server)
  };
  int code = Ok;
  std::string message;  // the data layer's message, in Spanish where it is ours
  explicit operator bool() const { return code == Ok; }
};

// Thrown when the database cannot be opened or created at all.
class DatabaseUnavailable : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Thrown when an SQLite database file that is to be opened, not created, does not exist.
class DatabaseMissing : public DatabaseUnavailable {
public:
  using DatabaseUnavailable::DatabaseUnavailable;
};

// Thrown when a database is opened, not created, that lacks the program's tables or holds those
// of another version: only --init makes or changes them.
class DatabaseNotInitialised : public DatabaseUnavailable {
public:
  using DatabaseUnavailable::DatabaseUnavailable;
};

struct ConnectionSetting;

class Database {
public:
  // Existing: the database must hold the program's tables, of this version; nothing is written
  // to it on opening. CreateMissing: makes the SQLite file when it is not there (0600, in folders
  // 0700) and makes the tables the database lacks (--init).
  enum class OpenMode { Existing, CreateMissing };
  // Sets the process's database (before any thread uses it) and opens it once on the calling
  // thread; throws DatabaseUnavailable naming the file or server (never a password),
  // DatabaseMissing for an SQLite file that is not there, DatabaseNotInitialised for a database
  // without the program's current tables.
  static void open(const std::string& setting, OpenMode mode = OpenMode::Existing);
  static void close();  // ends every thread's session at its next use
  static const std::string& setting();
  // The setting as read when it was opened: what every session connects with.
  static ConnectionSetting connectionSetting();
  static bool isPostgres();
  static bool isOpen();
  // libpq's connection string of a PostgreSQL setting: the text after "postgresql://" when it is
  // in keyword form ("host=h dbname=d"), else the setting itself (libpq's URI form).
  static std::string postgresConnectString(const std::string& setting);

  // The calling thread's session (opened on first use).
  static soci::session& session();
  // Makes the calling thread's session holder now, without connecting. Per-thread objects made
  // after it (table managers with their open statements) then end before it when the thread ends.
  static void holdThreadSession();

  // Creates every declared table and key that is missing, unless the schema version the last
  // set-up stored says the database has them: on a current schema no schema statement runs.
  static void createSchema();
  static void createSchema(const std::vector<TableDecl>& tables);  // tests: other declarations
  // Whether a database holds the tables the declarations make, read without writing anything.
  enum class SchemaState { Missing, OtherVersion, Current };
  static SchemaState schemaState(soci::session& s);

private:
  static SchemaState schemaState(soci::session& s, const std::string& fingerprint);

public:
  // Connections made since the program started: a thread takes the session an ended thread
  // left, with its prepared statements, before it connects.
  static uint64_t connectionsMade();
  // The statements the last schema set-up ran (the last open's, or createSchema's).
  static int schemaStatements();
  // Creates one table with its keys, and adds the columns it lacks (schema, tests).
  static void createTable(const TableDecl& table);
  static void dropAll();  // tests only: removes every declared table

  // A number that changes whenever a row of a watched table (TableDecl::watched) may have
  // changed, by this process or another: a copy kept while it stays the same is still good.
  // `refresh` reads what other processes did (one small query on SQLite; on PostgreSQL what the
  // server already told this thread's session); without it the calling thread's last reading
  // counts, together with every change this process made or ran by hand.
  static uint64_t watchedVersion(bool refresh = true);
  // This process changed a watched table: its copies go at once.
  static void watchedChanged();

  // While it lives, the calling thread's statements wait at most `seconds` for a lock another
  // program holds on an SQLite database (15 s otherwise): for writes that can be done later.
  class ShortLockWait {
  public:
    explicit ShortLockWait(double seconds);
    ~ShortLockWait();
    ShortLockWait(const ShortLockWait&) = delete;
    ShortLockWait& operator=(const ShortLockWait&) = delete;

  private:
    bool set_ = false;
  };

  // Runs a statement that returns no rows (set-up, tests, the headless runner).
  static DataStatus execute(const std::string& sql);
  // Runs a query and returns its rows as text (NULL as empty), with column names.
  struct Rows {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
  };
  static DataStatus query(const std::string& sql, Rows& out);
};

// Record-level storage operations on one table (no messages: callers report).
namespace store {
DataStatus fetch(Record& buffer, const KeyDecl& key);  // by the key fields in the buffer
// Each write is one statement that also checks what it must: the parent rows a child links to
// (NoParent) and, for update and remove, that the stored row still holds the buffer's values as
// read (Changed; NotFound when it is gone). Nothing is written when a check fails.
DataStatus insert(Record& buffer);
// A new row numbered in a series (the lines of its parent row): writers of the series take turns,
// so that a number is taken and stored before another writer reads the stored numbers. When the
// number the row holds is taken, `renumber` numbers it again from the rows stored now (it reports
// why when it cannot, and `renumberFailed` says so) and the row is written with that number.
DataStatus insertInSeries(Record& buffer, const std::function<bool()>& renumber, bool& renumberFailed);
DataStatus update(Record& buffer);  // the row at buffer.position(); checks relations
DataStatus remove(Record& buffer);  // the row at buffer.position(); checks relations
// Fills a buffer from a row of a result by column name; unknown columns are ignored.
void assignRow(Record& buffer, const std::vector<std::string>& columns,
               const std::vector<std::string>& values);
}  // namespace store

// A statement set on a table ("SELECT * FROM TRFI WHERE ..."): its rows are read one at a time
// into the table's buffer by column name.
class SqlCursor {
public:
  SqlCursor();
  ~SqlCursor();
  DataStatus open(const std::string& statement);
  DataStatus next(Record& buffer);  // NotFound when no row is left
  void close();

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kopa
