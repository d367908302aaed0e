/*
 * Turns field values into bound SQL parameters, runs statements with them, and turns the rows that
 * come back into values, records or text. Callers build a condition and its Params together, since
 * placeholder numbers follow the order in which values are added, then run the text through a
 * cached statement. Execution happens under a StatementWatch, whose expiry statusFrom asks about
 * when an error arrives. Errors travel as exceptions from the running functions until guarded
 * turns them into a DataStatus, and on a lost connection the thread's session is dropped on the
 * way.
 */
#include "sql_support.h"
#include "statement_cache.h"
#include "statement_watch.h"

#include <soci/postgresql/soci-postgresql.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace kopa::detail {

// The number is the count of values held so far, so each adder must call this before it extends
// kinds_: with a text and an integer held ("ti"), the next placeholder is ":p2".
std::string Params::next() const { return ":p" + std::to_string(kinds_.size()); }

std::string Params::add(const Value& v) {
  if (v.traits().isText()) return addText(v.clipped());
  if (v.traits().type == FieldType::Real) return addReal(v.real());
  return addInteger(v.integer());
}

std::string Params::addStored(const Record& r, size_t i) {
  // A field changed since the read binds its present value; an unchanged one binds what the row
  // really holds, so that a comparison still finds a row whose stored text or number the field
  // could not keep as it was.
  if (!r.unchangedSinceRead(i)) return add(r[i]);
  return addRead(r, i);
}

std::string Params::addRead(const Record& r, size_t i) {
  // The record must have been read before: asRead() is dereferenced without a test. addStored
  // comes here only for a field that counts as unchanged since the read.
  const Value& read = (*r.asRead())[i];
  const FieldTraits& f = read.traits();
  if (f.isText()) return addText(r.readText(i));
  if (f.type == FieldType::Real) return addReal(read.real());
  // A whole number another program stored past the field's type is compared as it is stored.
  return addKeyPart(f, r.readText(i));
}

std::string Params::addKeyPart(const FieldTraits& traits, const std::string& text) {
  if (traits.isText()) return addText(text);
  double number = readNumber(text);
  // A fraction stored in a whole-number field is bound as a real so that it is not cut: "12.5"
  // binds 12.5, while "12" goes on as the integer 12.
  if (traits.type == FieldType::Real || number != std::trunc(number)) return addReal(number);
  return addInteger(static_cast<long long>(number));
}

std::string Params::addText(std::string text) {
  // Taken before kinds_ grows; the other way round the first value would be named ":p1" instead of
  // ":p0".
  std::string placeholder = next();
  kinds_ += 't';
  texts_.push_back(std::move(text));
  return placeholder;
}

std::string Params::addReal(double value) {
  std::string placeholder = next();
  kinds_ += 'r';
  reals_.push_back(value);
  return placeholder;
}

std::string Params::addInteger(long long value) {
  std::string placeholder = next();
  kinds_ += 'i';
  integers_.push_back(value);
  return placeholder;
}

// Numbering starts again at ":p0" after this, so SQL text built from the earlier placeholders no
// longer matches the values added next.
void Params::clear() {
  kinds_.clear();
  texts_.clear();
  integers_.clear();
  reals_.clear();
}

void Params::bindTo(soci::statement& st) {
  // One cursor for each typed vector, while kinds_ gives the overall order: "tit" binds texts_[0],
  // integers_[0], texts_[1]. Values are bound by position, so the placeholders must appear in the
  // SQL in the order they were added.
  size_t t = 0, i = 0, r = 0;
  for (char k : kinds_) {
    // soci::use keeps a reference to the element, not a copy. Adding a value after binding could
    // move the vector's storage and leave the statement reading freed memory.
    if (k == 't') st.exchange(soci::use(texts_[t++]));
    else if (k == 'r') st.exchange(soci::use(reals_[r++]));
    else st.exchange(soci::use(integers_[i++]));
  }
}

void Params::copyFrom(const Params& other) {
  if (kinds_.empty()) {
    kinds_ = other.kinds_;
    texts_ = other.texts_;
    integers_ = other.integers_;
    reals_ = other.reals_;
    return;
  }
  assert(kinds_ == other.kinds_);
  // Element by element rather than by assigning the vectors, which could reallocate them: the
  // addresses handed out by bindTo have to stay the same.
  std::copy(other.texts_.begin(), other.texts_.end(), texts_.begin());
  std::copy(other.integers_.begin(), other.integers_.end(), integers_.begin());
  std::copy(other.reals_.begin(), other.reals_.end(), reals_.begin());
}

void run(soci::session& s, const std::string& sql, Params& params) {
  StatementWatch watch(s);
  // Declared after the watch, so obtaining the statement is covered by it as well as executing it.
  CachedStatement st(s, sql, params, Answer::None);
  st.statement().execute(true);
}

long long runCounting(soci::session& s, const std::string& sql, Params& params) {
  StatementWatch watch(s);
  CachedStatement st(s, sql, params, Answer::None);
  st.statement().execute(true);
  // The count belongs to the last execution, so it is read before the cached statement leaves
  // scope.
  return st.statement().get_affected_rows();
}

std::string sqlType(const FieldTraits& traits, bool pg) {
  switch (traits.type) {
    case FieldType::CString:
    case FieldType::String: return "TEXT";
    case FieldType::Byte:
    // PostgreSQL has no one-byte integer, so Byte shares SMALLINT with Short.
    case FieldType::Short: return pg ? "SMALLINT" : "INTEGER";
    case FieldType::Real: return pg ? "DOUBLE PRECISION" : "REAL";
    default: return "INTEGER";
  }
}

namespace {
// Runs a statement under the statement watch (PostgreSQL hands every row over with the answer to
// the statement), then takes its rows one at a time while `takeRow` returns true.
template <class TakeRow>
void executeAndFetch(soci::session& s, CachedStatement& st, TakeRow&& takeRow) {
  bool rows;
  {
    // The watch ends with this block, before any row is handed over, so the time the caller spends
    // on rows does not count against the statement.
    StatementWatch watch(s);
    rows = st.statement().execute(true);
  }
  // execute(true) has already fetched the first row. That is why the loop takes a row before it
  // fetches, and why an empty result must leave here.
  if (!rows) return;
  do {
    if (!takeRow()) return;
  } while (st.statement().fetch());
}
}  // namespace

void forEachRow(soci::session& s, const std::string& sql, Params& params,
                const std::function<bool(const soci::row&)>& onRow) {
  CachedStatement st(s, sql, params, Answer::Rows);
  executeAndFetch(s, st, [&] { return onRow(st.row()); });
}

std::string realText(double d) {
  // Fixed notation writes out every place: the largest double has 309 digits before the point and
  // the smallest ones over 300 zeros after it, all of which fit here. Thus 1e21 reads
  // "1000000000000000000000", without an exponent.
  char buf[512];
  auto res = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
  if (res.ec != std::errc()) return numberText(d);
  return std::string(buf, res.ptr);
}

namespace {
std::string dateText(const std::tm& t) {
  char buf[96];
  // std::tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 is written
  // "2024-01".
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return buf;
}
}  // namespace

void loadValue(Value& v, const soci::row& row, size_t column) {
  // Tested before any get, because SOCI throws when a null column is fetched without an indicator.
  if (row.get_indicator(column) == soci::i_null) {
    v.clear();
    return;
  }
  switch (row.get_properties(column).get_data_type()) {
    case soci::dt_double: v = row.get<double>(column); return;
    case soci::dt_integer: v = static_cast<int64_t>(row.get<int>(column)); return;
    case soci::dt_long_long: v = static_cast<int64_t>(row.get<long long>(column)); return;
    case soci::dt_unsigned_long_long:
      v = static_cast<int64_t>(row.get<unsigned long long>(column));
      return;
    case soci::dt_date: v = dateText(row.get<std::tm>(column)); return;
    default: v = row.get<std::string>(column); return;
  }
}

void loadField(Record& r, size_t field, const soci::row& row, size_t column) {
  Value& v = r[field];
  loadValue(v, row, column);
  // A NULL has left the value cleared, and nothing is noted as stored for it.
  if (row.get_indicator(column) == soci::i_null) return;
  if (v.traits().isText()) {
    std::string stored = columnText(row, column);
    if (v.text() != stored) r.noteStored(field, std::move(stored));
  } else if (v.traits().isInteger()) {
    // Compared as text, so both a number out of the field's range and a fraction show up: a stored
    // 12.5 differs from the "12" of a whole-number field and is noted, while a stored 12.0 reads
    // "12" and is not. Real fields are never noted.
    std::string stored = columnText(row, column);
    if (std::to_string(v.integer()) != stored) r.noteStored(field, std::move(stored));
  }
}

std::string columnText(const soci::row& row, size_t column) {
  if (row.get_indicator(column) == soci::i_null) return {};
  switch (row.get_properties(column).get_data_type()) {
    case soci::dt_double: return realText(row.get<double>(column));
    case soci::dt_integer: return std::to_string(row.get<int>(column));
    case soci::dt_long_long: return std::to_string(row.get<long long>(column));
    case soci::dt_unsigned_long_long: return std::to_string(row.get<unsigned long long>(column));
    case soci::dt_date: return dateText(row.get<std::tm>(column));
    default: return row.get<std::string>(column);
  }
}

std::string driverText(std::string m) {
  // SQLite's statement backend names itself first.
  const std::string sqlitePrefix = "sqlite3_statement_backend::";
  if (m.rfind(sqlitePrefix, 0) == 0) {
    // The first ": " ends the driver's function name: "sqlite3_statement_backend::prepare: no such
    // table: X" becomes "no such table: X". The "::" does not match, having no space after it.
    auto colon = m.find(": ");
    if (colon != std::string::npos) m = m.substr(colon + 2);
  }
  // The PostgreSQL driver says what it was doing ("Cannot execute query. Fatal error.") before
  // the server's own words, which follow their severity.
  for (const char* severity : {"ERROR:", "FATAL:", "PANIC:"}) {
    // Severities are tried in list order, not by their place in the message, and the first one
    // found decides where the text is cut.
    auto at = m.find(severity);
    if (at == std::string::npos) continue;
    m = m.substr(at + std::string_view(severity).size());
    break;
  }
  size_t first = m.find_first_not_of(" \n\r\t");
  m = first == std::string::npos ? std::string() : m.substr(first);
  while (!m.empty() && (m.back() == '\n' || m.back() == ' ' || m.back() == '\r')) m.pop_back();
  return m;
}

std::string secondsText(double seconds) {
  // Rounded to milliseconds first. Zeros are then stripped only while a point remains, so 0.300
  // gives "0,3" and 30 keeps its zero.
  std::string text = realText(std::round(seconds * 1000) / 1000);
  while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) text.pop_back();
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

namespace {

// The database's own words, with a warning the server sent just before (why it ends a
// connection) in front of the driver's.
std::string databaseText(const soci::soci_error& e) {
  std::string text = driverText(e.get_error_message());
  // Taken even if it goes unused below, so an old notice does not turn up beside a later error.
  std::string notice = takeServerNotice();
  if (notice.empty() || text.find(notice) != std::string::npos) return text;
  return text.empty() ? notice : notice + "; " + text;
}

}  // namespace

DataStatus unavailable(const std::string& message) {
  return {DataStatus::Unavailable, "La base de datos no está disponible: " + message};
}

namespace {

// The server cancelled the statement at the limit: its transaction is undone whole.
DataStatus timedOut() {
  // The server did answer here, so the session is kept, unlike in stoppedAnswering.
  serverGaveUp();
  return {DataStatus::Unavailable, "El servidor de base de datos no respondió en " +
                                       secondsText(statementTimeoutSeconds()) +
                                       " s: se canceló la operación sin guardar nada. Intente de nuevo."};
}

// No answer at all: the connection was cut; the server undoes what it had not committed.
DataStatus stoppedAnswering() {
  dropThreadSession();
  serverGaveUp();
  return {DataStatus::Unavailable, "El servidor de base de datos dejó de responder y se cortó la conexión. "
                                   "Intente de nuevo; si el problema sigue, avise al administrador."};
}

DataStatus readOnly(const std::string& text) {
  return {DataStatus::ReadOnly, "La base de datos solo admite lectura: no se guardó nada (" + text + ")."};
}

}  // namespace

DataStatus statusFrom(const soci::soci_error& e) {
  // Built before any branch below can drop the session, since the server's notice belongs to that
  // session.
  std::string text = databaseText(e);
  // Asked before the error's own code: once the watch has expired, whatever the driver reports is
  // treated as the result of the cut connection.
  if (StatementWatch::takeExpired()) return stoppedAnswering();
  if (auto* pg = dynamic_cast<const soci::postgresql_soci_error*>(&e)) {
    std::string state = pg->sqlstate();
    if (state == "23505") return {DataStatus::DuplicateKey, text};
    if (state == "57014") return timedOut();
    if (state == "25006") return readOnly(text);
    if (state == "42501")
      return {DataStatus::Refused, "El usuario con el que el programa se conecta a la base de datos no tiene "
                                   "permiso para esta operación (" + text + ")."};
    // A named statement prepared on one server session and used on another: a pooler hands the
    // session's transactions to several.
    if (state == "42P05" || state == "26000") {
      dropThreadSession();
      return unavailable("el servidor no conserva la sesión entre transacciones (un agrupador de conexiones en "
                         "modo transacción): la configuración de la base de datos debe decir pool_mode=transaction (" +
                         text + ")");
    }
    // Class 08 is PostgreSQL's connection exceptions, and 57P01 to 57P03 are a server shutting
    // down, crashed or not yet accepting connections. The cancelled statement, 57014, does not
    // match "57P" and was handled above.
    if (state.rfind("08", 0) == 0 || state.rfind("57P", 0) == 0) {
      dropThreadSession();
      return unavailable(text);
    }
    return {DataStatus::Refused, "La base de datos rechazó la operación: " + text};
  }
  if (auto* lite = dynamic_cast<const soci::sqlite3_soci_error*>(&e)) {
    // The low byte is SQLite's primary code: the extended code for a unique violation, 2067,
    // becomes 19, SQLITE_CONSTRAINT.
    int rc = lite->result() & 0xff;
    // Other constraints, such as NOT NULL, share the code, so the message tells them apart; they
    // end as Refused.
    if (rc == SQLITE_CONSTRAINT && text.find("UNIQUE") != std::string::npos)
      return {DataStatus::DuplicateKey, text};
    if (rc == SQLITE_READONLY) return readOnly(text);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED || rc == SQLITE_CANTOPEN || rc == SQLITE_IOERR ||
        rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT || rc == SQLITE_FULL)
      return unavailable(text);
    return {DataStatus::Refused, "La base de datos rechazó la operación: " + text};
  }
  if (e.get_error_category() == soci::soci_error::connection_error) {
    dropThreadSession();
    return unavailable(text);
  }
  return {DataStatus::Refused, "La base de datos rechazó la operación: " + text};
}

// Only these two exception types become a status; any other passes through to the caller.
DataStatus guarded(const std::function<DataStatus()>& body) {
  try {
    return body();
  } catch (const soci::soci_error& e) {
    return statusFrom(e);
  } catch (const DatabaseUnavailable& e) {
    return {DataStatus::Unavailable, e.what()};
  }
}

std::string joinColumns(const TableDecl& t, const std::vector<int>& fields, const char* sep) {
  std::string out;
  for (int i : fields) {
    if (!out.empty()) out += sep;
    out += t.fields[static_cast<size_t>(i)].column();
  }
  return out;
}

// readRecords loads columns by position, so this order and that of t.fields must stay the same.
std::string columnList(const TableDecl& t) {
  std::string out;
  for (const auto& f : t.fields) {
    if (!out.empty()) out += ", ";
    out += f.column();
  }
  return out;
}

std::string equalsCondition(const TableDecl& t, const std::vector<int>& fields, const Record& r, Params& params) {
  std::string out;
  for (int i : fields) {
    if (!out.empty()) out += " AND ";
    // Numbering goes on from what params already holds: after two values in a SET list, the first
    // term here uses ":p2". The returned text must therefore follow theirs in the statement.
    out += t.fields[static_cast<size_t>(i)].column() + " = " + params.addStored(r, static_cast<size_t>(i));
  }
  return out;
}

std::string positionCondition(const TableDecl& t, const std::vector<std::string>& position, Params& params) {
  std::string out;
  const auto& pk = t.primaryKey().fields;
  // The shorter list decides: two parts for a key of three give two terms, which can match several
  // rows, and an empty position gives an empty condition.
  for (size_t k = 0; k < pk.size() && k < position.size(); ++k) {
    const FieldDecl& f = t.fields[static_cast<size_t>(pk[k])];
    if (!out.empty()) out += " AND ";
    out += f.column() + " = " + params.addKeyPart(f.traits, position[k]);
  }
  return out;
}

bool coversEveryField(const TableDecl& t, const std::vector<int>& fieldOfColumn) {
  std::vector<bool> seen(t.fields.size(), false);
  for (int i : fieldOfColumn)
    if (i >= 0) seen[static_cast<size_t>(i)] = true;
  return std::find(seen.begin(), seen.end(), false) == seen.end();
}

void readRecords(const TableDecl& t, const std::string& sql, Params& params, std::vector<Record>& out) {
  soci::session& s = Database::session();
  CachedStatement st(s, sql, params, Answer::Records, &t);
  executeAndFetch(s, st, [&] {
    out.emplace_back(t);
    st.columns().load(out.back());
    // Marked only after loading, so the record's values as read are those of the row. The query
    // selects every column, so no partial mark is needed.
    out.back().markRead();
    return true;
  });
}

void selectRecords(const TableDecl& t, const std::string& where, Params& params,
                   const std::string& orderBy, size_t limit, std::vector<Record>& out) {
  std::string sql = "SELECT " + columnList(t) + " FROM " + t.sqlName;
  // An empty condition means every row of the table, up to the limit.
  if (!where.empty()) sql += " WHERE " + where;
  if (!orderBy.empty()) sql += " ORDER BY " + orderBy;
  sql += " LIMIT " + std::to_string(limit);
  readRecords(t, sql, params, out);
}

}  // namespace kopa::detail
