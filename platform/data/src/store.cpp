// Record-level writes and keyed reads. A write is one statement that checks what it must in
// itself (write_statement.h); only a new row that takes a number from the stored rows is more,
// and takes its series' lock in a transaction of its own.
#include <kopa/data/database.h>
#include <kopa/data/renumbering.h>

#include "sql_support.h"
#include "write_statement.h"
#include "write_transaction.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace kopa::store {

namespace {

using detail::Params;

DataStatus notFound(const TableDecl& t) {
  return {DataStatus::NotFound, "No se encontró el registro en " + t.description};
}

// A unique violation the database reported gets our message: the key `which` finds another row
// holding (asked only now, after the failed write has ended), else the primary key.
DataStatus withOwnMessage(DataStatus st, const TableDecl& t, const std::function<const KeyDecl*()>& which) {
  if (st.code != DataStatus::DuplicateKey || st.message.rfind("Ya existe", 0) == 0) return st;
  const KeyDecl* taken = nullptr;
  detail::guarded([&] {
    taken = which();
    return DataStatus{};
  });
  return detail::duplicate(t, taken ? *taken : t.primaryKey());
}

// The fields the data module numbers in this new row: auto-numbered and left 0.
std::vector<size_t> fieldsToNumber(const Record& r) {
  const TableDecl& t = r.table();
  std::vector<size_t> out;
  for (size_t i = 0; i < t.fields.size(); ++i)
    if (t.fields[i].autoNumber && r[i].integer() == 0) out.push_back(i);
  return out;
}

// Numbered fields take the last number plus one, inside the series' lock.
void numberNewRow(Record& r, const std::vector<size_t>& fields) {
  const TableDecl& t = r.table();
  for (size_t i : fields) {
    Params none;
    detail::forEachRow(Database::session(),
                       "SELECT COALESCE(MAX(" + t.fields[i].column() + "), 0) + 1 FROM " + t.sqlName, none,
                       [&](const soci::row& row) {
                         detail::loadValue(r[i], row, 0);
                         return false;
                       });
  }
}

bool holdsAny(const KeyDecl& k, const std::vector<size_t>& fields) {
  for (int i : k.fields)
    if (std::find(fields.begin(), fields.end(), static_cast<size_t>(i)) != fields.end()) return true;
  return false;
}

// The series whose numbers a new row of `r`'s table takes: the lines of its parent row (the
// first parent declared), else the table's own.
std::string seriesOf(const Record& r) {
  std::string series = r.table().sqlName;
  auto parents = Catalog::instance().parentsOf(r.table().sqlName);
  if (parents.empty()) return series;
  for (const auto& [pf, cf] : parents.front()->links) series += '\x1f' + r[cf].clipped();
  return series;
}

// Runs `w`; a write that touched nothing says why.
DataStatus run(detail::WriteStatement& w, const Record& row, const Record& read, const std::vector<std::string>& at) {
  if (detail::runCounting(Database::session(), w.sql, w.params) > 0) return {};
  return detail::whyNothingWritten(w, row, read, at);
}

DataStatus insertOnce(Record& buffer, const std::vector<size_t>& numbered) {
  return detail::guarded([&] {
    std::optional<detail::WriteTransaction> tx;
    if (!numbered.empty()) {
      tx.emplace(Database::session());
      tx->lockSeries(seriesOf(buffer));
      numberNewRow(buffer, numbered);
    }
    detail::WriteStatement w = detail::insertStatement(buffer);
    if (DataStatus st = run(w, buffer, buffer, {}); !st) return st;
    if (tx) tx->commit();
    buffer.markWritten();
    return DataStatus{};
  });
}

// The row an update or delete acts on and the row as read it compares with: the buffer's own
// values as read, else (a buffer filled by other means) the row read now.
struct Target {
  std::vector<std::string> at;
  std::optional<Record> fresh;
  const Record* read = nullptr;
  bool compareRead = false;
};

std::optional<Target> targetOf(const Record& buffer) {
  Target target;
  target.at = buffer.position() ? *buffer.position() : buffer.primaryKeyValues();
  if (buffer.asRead()) {
    target.read = &buffer;
    target.compareRead = true;
    return target;
  }
  target.fresh = detail::readRow(buffer.table(), target.at);
  if (!target.fresh) return std::nullopt;
  target.read = &*target.fresh;
  return target;
}

}  // namespace

DataStatus fetch(Record& buffer, const KeyDecl& key) {
  const TableDecl& t = buffer.table();
  return detail::guarded([&] {
    Params p;
    std::vector<Record> rows;
    detail::selectRecords(t, detail::equalsCondition(t, key.fields, buffer, p), p,
                          detail::joinColumns(t, t.primaryKey().fields), 1, rows);
    if (rows.empty()) return notFound(t);
    buffer.copyFrom(rows.front());
    return DataStatus{};
  });
}

DataStatus insert(Record& buffer) {
  const TableDecl& t = buffer.table();
  std::vector<size_t> numbered = fieldsToNumber(buffer);
  for (int attempt = 1;; ++attempt) {
    DataStatus st = insertOnce(buffer, numbered);
    if (st) return st;
    const KeyDecl* taken = nullptr;
    st = withOwnMessage(std::move(st), t, [&] { return taken = detail::takenKey(buffer, nullptr); });
    // A row not written keeps no number: the next save numbers it afresh.
    for (size_t i : numbered) buffer[i] = 0;
    // Another program's row that took our number is never this user's error: number again.
    if (taken && holdsAny(*taken, numbered) && attempt < kRenumberAttempts) {
      pauseBeforeRenumbering(attempt);
      continue;
    }
    return st;
  }
}

DataStatus insertInSeries(Record& buffer, const std::function<bool()>& renumber, bool& renumberFailed) {
  const TableDecl& t = buffer.table();
  std::vector<size_t> numbered = fieldsToNumber(buffer);
  renumberFailed = false;
  for (int attempt = 1;; ++attempt) {
    DataStatus st = detail::guarded([&] {
      detail::WriteTransaction tx(Database::session());
      tx.lockSeries(seriesOf(buffer));
      // Under the lock no writer of the series comes between: the number the row holds is tried
      // as it is, and numbered again from the rows stored now only when it is taken.
      tx.savepoint();
      DataStatus once = insertOnce(buffer, numbered);
      if (once.code == DataStatus::DuplicateKey) {
        tx.backToSavepoint();
        if (!renumber()) {
          renumberFailed = true;
          return once;
        }
        once = insertOnce(buffer, numbered);
      }
      if (once) tx.commit();
      return once;
    });
    if (st || renumberFailed) return st;
    for (size_t i : numbered) buffer[i] = 0;
    st = withOwnMessage(std::move(st), t, [&] { return detail::takenKey(buffer, nullptr); });
    // Taken even under the lock: a writer that does not take it (another program) came first.
    if (st.code != DataStatus::DuplicateKey || attempt >= kRenumberAttempts) return st;
    pauseBeforeRenumbering(attempt);
  }
}

DataStatus update(Record& buffer) {
  const TableDecl& t = buffer.table();
  std::optional<Target> target;
  DataStatus st = detail::guarded([&] {
    target = targetOf(buffer);
    if (!target) return detail::gone(t);
    detail::WriteStatement w = detail::updateStatement(buffer, *target->read, target->compareRead, target->at);
    if (DataStatus written = run(w, buffer, *target->read, target->at); !written) return written;
    buffer.markWritten(w.written);
    return DataStatus{};
  });
  return withOwnMessage(std::move(st), t, [&] { return detail::takenKey(buffer, target ? &target->at : nullptr); });
}

DataStatus remove(Record& buffer) {
  const TableDecl& t = buffer.table();
  return detail::guarded([&] {
    std::optional<Target> target = targetOf(buffer);
    if (!target) return detail::gone(t);
    detail::WriteStatement w = detail::deleteStatement(*target->read, target->compareRead, target->at);
    if (DataStatus written = run(w, buffer, *target->read, target->at); !written) return written;
    buffer.forgetPosition();
    return DataStatus{};
  });
}

void assignRow(Record& buffer, const std::vector<std::string>& columns, const std::vector<std::string>& values) {
  const TableDecl& t = buffer.table();
  for (size_t c = 0; c < columns.size() && c < values.size(); ++c) {
    int i = t.fieldIndex(columns[c]);
    if (i >= 0) buffer[static_cast<size_t>(i)] = values[c];
  }
  buffer.markPosition(buffer.primaryKeyValues());
}

}  // namespace kopa::store
