#pragma once
// SQL plumbing shared by the data module's sources: bound parameters, statements, row reading
// and the mapping of database errors to DataStatus.
#include <kopa/data/database.h>

#include <soci/soci.h>

#include <functional>
#include <string>
#include <vector>

namespace kopa::detail {

// Values bound to the placeholders of one statement, in order of appearance. A statement is
// bound to the values of its own copy, which keeps its size from then on: only its values change.
class Params {
public:
  std::string add(const Value& v);  // returns the placeholder text; a text as a write stores it
  // Field `i` of `r` as the database holds it (Record::storedText), typed as the field.
  std::string addStored(const Record& r, size_t i);
  // Field `i` of `r` as it was read, as stored (r has values as read).
  std::string addRead(const Record& r, size_t i);
  // A key part kept as text (Record::position), typed as its field.
  std::string addKeyPart(const FieldTraits& traits, const std::string& text);
  std::string addText(std::string text);
  std::string addReal(double value);
  std::string addInteger(long long value);
  void bindTo(soci::statement& st);
  // The kinds of the values in order ("t" text, "i" integer, "r" real).
  const std::string& shape() const { return kinds_; }
  void clear();  // no values; the room they took stays for the next
  // The values of `other`: added when this holds none, else assigned in place, where a
  // statement bound to them reads them (the shapes are then the same).
  void copyFrom(const Params& other);
  bool operator==(const Params& other) const = default;
  void copyOne(const Params& from, size_t index);  // adds the value at `index` of `from`

private:
  std::string next() const;
  std::string kinds_;
  std::vector<std::string> texts_;
  std::vector<long long> integers_;
  std::vector<double> reals_;
};

// Runs a statement that returns no rows.
void run(soci::session& s, const std::string& sql, Params& params);
// Runs an INSERT, UPDATE or DELETE and returns the number of rows it wrote.
long long runCounting(soci::session& s, const std::string& sql, Params& params);
// The SQL type of a field's column, without its constraints ("TEXT", "SMALLINT").
std::string sqlType(const FieldTraits& traits, bool pg);
// Runs a query and hands each row to `onRow`; stops early when it returns false.
void forEachRow(soci::session& s, const std::string& sql, Params& params,
                const std::function<bool(const soci::row&)>& onRow);

// Column i of a row into a value (NULL reads blank or zero).
void loadValue(Value& v, const soci::row& row, size_t column);
// Column i of a row into field `field` of a record, noting what is stored where the field cannot
// hold it as it is (Record::noteStored).
void loadField(Record& r, size_t field, const soci::row& row, size_t column);
// Column i of a row as text (NULL as empty).
std::string columnText(const soci::row& row, size_t column);
// Exact text of a REAL that reads back the same number ("0.1", "-12.5").
std::string realText(double d);

// A driver's error message as the database's own words: without the driver's account of what
// it was doing, and without the severity ("ERROR:") the server put before them.
std::string driverText(std::string message);
// Seconds as messages show them: "0,3", "30".
std::string secondsText(double seconds);
// The last warning the server sent the calling thread's session, taken (empty when none).
std::string takeServerNotice();

// Errors of the database as a status, the database's own words under a Spanish heading; a lost
// connection also drops the thread's session.
DataStatus statusFrom(const soci::soci_error& e);
DataStatus unavailable(const std::string& message);
// Runs `body`, turning database errors into a status.
DataStatus guarded(const std::function<DataStatus()>& body);

// SQL pieces of a table.
std::string columnList(const TableDecl& t);
std::string joinColumns(const TableDecl& t, const std::vector<int>& fields, const char* sep = ", ");
// "A = :p0 AND B = :p1": the fields of a row hold the record's values as stored (addStored).
std::string equalsCondition(const TableDecl& t, const std::vector<int>& fields, const Record& r, Params& params);
// "A = :p0 AND B = :p1": the row at a position (Record::position), its key parts exactly.
std::string positionCondition(const TableDecl& t, const std::vector<std::string>& position, Params& params);
// Runs a query of every column of a table in field order (columnList) and appends its rows.
void readRecords(const TableDecl& t, const std::string& sql, Params& params, std::vector<Record>& out);
// Runs a query whose rows each say their part and their place in it (two whole numbers), then
// hold every column of a table in field order (columnList), then the columns of `parts`: rows of
// part 0 are the table's records, appended to `out`; every row is then handed, with its part and
// its place, to `onPart` with the columns of `parts` as the row holds them.
class RecordColumns;
void readParts(const TableDecl& t, const std::vector<std::vector<FieldTraits>>& parts, const std::string& sql,
               Params& params, std::vector<Record>& out,
               const std::function<void(long long part, long long place, const std::vector<RecordColumns>&)>& onPart);
// Reads rows of `SELECT columns FROM table WHERE ... ORDER BY ... LIMIT n` into records.
void selectRecords(const TableDecl& t, const std::string& where, Params& params,
                   const std::string& orderBy, size_t limit, std::vector<Record>& out);
// Whether the fields a result's columns fill (-1: none) are every field of the table.
bool coversEveryField(const TableDecl& t, const std::vector<int>& fieldOfColumn);

// The channel on which PostgreSQL tells every listening session that a watched table changed.
inline constexpr const char* kWatchedChannel = "data_watched";

// Forgets the calling thread's session (after a lost connection).
void dropThreadSession();

// Around the statements of a ReadTogether scope: a read joins (or begins) the scope's read
// transaction, a write ends it first, so that every write stays a transaction of its own.
void beforeRead(soci::session& s);
void endReads();
// Counts the calling thread's actions: it moves on at every write and every wait for the person.
uint64_t actionSerial();

}  // namespace kopa::detail
