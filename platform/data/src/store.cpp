// Record-level writes and keyed reads. Every write is one transaction: checks and the write
// commit together or not at all. The checks that guard against another user's change and
// against a child without its parent ride in the write statement itself (write_checks.h).
#include <kopa/data/database.h>
#include <kopa/data/renumbering.h>

#include "sql_support.h"
#include "statement_watch.h"
#include "write_checks.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace kopa::store {

namespace {

using detail::Params;

class WriteTransaction {
public:
  explicit WriteTransaction(soci::session& s) : s_(s) {
    detail::endReads();
    detail::StatementWatch watch(s_);
    // IMMEDIATE takes SQLite's write lock at once, so two writers wait instead of deadlocking.
    s_ << (Database::isPostgres() ? "BEGIN" : "BEGIN IMMEDIATE");
  }
  void commit() {
    detail::StatementWatch watch(s_);
    s_ << "COMMIT";
    done_ = true;
  }
  ~WriteTransaction() {
    if (done_) return;
    try {
      detail::StatementWatch watch(s_);
      s_ << "ROLLBACK";
    } catch (...) {
      // A lost connection has already dropped the transaction.
    }
  }

private:
  soci::session& s_;
  bool done_ = false;
};

std::vector<const Value*> valuesOf(const Record& r, const std::vector<int>& fields) {
  std::vector<const Value*> out;
  for (int i : fields) out.push_back(&r[static_cast<size_t>(i)]);
  return out;
}

// Primary-key values kept as text, typed again for binding.
std::vector<Value> typedKey(const TableDecl& t, const std::vector<std::string>& texts) {
  std::vector<Value> out;
  const auto& pk = t.primaryKey().fields;
  for (size_t k = 0; k < pk.size(); ++k) {
    out.emplace_back(t.fields[static_cast<size_t>(pk[k])].traits);
    out.back() = texts[k];
  }
  return out;
}

std::string pkCondition(const TableDecl& t, const std::vector<Value>& key, Params& p) {
  std::vector<const Value*> values;
  for (const auto& v : key) values.push_back(&v);
  return detail::equalsCondition(t, t.primaryKey().fields, values, p);
}

bool rowExists(const TableDecl& t, const std::vector<int>& fields, const std::vector<const Value*>& values,
               const std::vector<Value>* except) {
  Params p;
  std::string where = detail::equalsCondition(t, fields, values, p);
  if (except) where += " AND NOT (" + pkCondition(t, *except, p) + ")";
  bool found = false;
  detail::forEachRow(Database::session(), "SELECT 1 FROM " + t.sqlName + " WHERE " + where + " LIMIT 1", p,
                     [&](const soci::row&) {
                       found = true;
                       return false;
                     });
  return found;
}

std::optional<Record> readRow(const TableDecl& t, const std::vector<Value>& key) {
  Params p;
  std::vector<Record> rows;
  detail::selectRecords(t, pkCondition(t, key, p), p, "", 1, rows);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

std::string keyLabel(const TableDecl& t, const KeyDecl& k) {
  // Messages name the table's own key, also when written through an alias.
  return t.sqlName + ":" + std::string(k.name.substr(k.name.find(':') + 1));
}

DataStatus duplicate(const TableDecl& t, const KeyDecl& k) {
  return {DataStatus::DuplicateKey,
          "Ya existe un registro con la misma llave en " + t.description + " (" + keyLabel(t, k) + ")"};
}

DataStatus notFound(const TableDecl& t) {
  return {DataStatus::NotFound, "No se encontró el registro en " + t.description};
}

DataStatus gone(const TableDecl& t) {
  return {DataStatus::NotFound, "El registro ya no existe en " + t.description};
}

// The first unique key of `r` that another row already holds.
const KeyDecl* takenKey(const TableDecl& t, const Record& r, const std::vector<Value>* self,
                        const Record* old) {
  for (const auto& k : t.keys) {
    if (!k.unique) continue;
    if (old) {
      bool changed = false;
      for (int i : k.fields) changed |= !((*old)[static_cast<size_t>(i)] == r[static_cast<size_t>(i)]);
      if (!changed) continue;
    }
    if (rowExists(t, k.fields, valuesOf(r, k.fields), self)) return &k;
  }
  return nullptr;
}

bool hasChildren(const RelationDecl& rel, const Record& parent) {
  const TableDecl& child = Catalog::instance().table(rel.child);
  std::vector<int> childFields;
  std::vector<const Value*> values;
  for (const auto& [p, c] : rel.links) {
    childFields.push_back(child.fieldIndex(c));
    values.push_back(&parent[p]);
  }
  return rowExists(child, childFields, values, nullptr);
}

bool parentLinksChanged(const RelationDecl& rel, const Record& old, const Record& now) {
  for (const auto& [p, c] : rel.links)
    if (!(old[p] == now[p])) return true;
  return false;
}

std::string childLabel(const RelationDecl& rel) {
  const TableDecl& child = Catalog::instance().table(rel.child);
  return child.description + " (" + child.code + ")";
}

std::vector<Value> positionOf(const Record& r) {
  return typedKey(r.table(), r.position() ? *r.position() : r.primaryKeyValues());
}

// The stored row as this write takes it: the buffer's values as read, else (a buffer filled by
// other means) the row read now, which no later change can then be told from.
std::optional<Record> storedRow(const Record& buffer, const std::vector<Value>& at) {
  const TableDecl& t = buffer.table();
  if (const std::vector<Value>* read = buffer.asRead()) {
    Record old(t);
    for (size_t i = 0; i < old.size(); ++i) old[i] = (*read)[i];
    return old;
  }
  return readRow(t, at);
}

// Why an update or delete of the row at `at` touched nothing.
DataStatus notWritten(const Record& buffer, const std::vector<Value>& at, const Record& old,
                      const std::vector<const RelationDecl*>& parents, bool deleting) {
  const TableDecl& t = buffer.table();
  std::optional<Record> now = readRow(t, at);
  if (!now) return gone(t);
  for (size_t i = 0; i < now->size(); ++i)
    if (!((*now)[i] == old[i])) return detail::changedMeanwhile(t, deleting);
  if (const RelationDecl* rel = detail::missingParent(parents, buffer)) return detail::noParent(*rel, buffer);
  return detail::changedMeanwhile(t, deleting);
}

// A unique violation the database reported gets our message: the key `which` finds another row
// holding (asked only now, after the failed write has ended), else the primary key.
DataStatus withOwnMessage(DataStatus st, const TableDecl& t, const std::function<const KeyDecl*()>& which = {}) {
  if (st.code != DataStatus::DuplicateKey || st.message.rfind("Ya existe", 0) == 0) return st;
  const KeyDecl* taken = nullptr;
  if (which) detail::guarded([&] {
      taken = which();
      return DataStatus{};
    });
  return duplicate(t, taken ? *taken : t.primaryKey());
}

// The fields the data module numbers in this new row: auto-numbered and left 0.
std::vector<size_t> fieldsToNumber(const Record& r) {
  const TableDecl& t = r.table();
  std::vector<size_t> out;
  for (size_t i = 0; i < t.fields.size(); ++i)
    if (t.fields[i].autoNumber && r[i].integer() == 0) out.push_back(i);
  return out;
}

// Numbered fields take the last number plus one (inside the write lock). On PostgreSQL, whose
// BEGIN takes no lock, another writer may take the same number before this row is written.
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

}  // namespace

DataStatus fetch(Record& buffer, const KeyDecl& key) {
  const TableDecl& t = buffer.table();
  return detail::guarded([&] {
    Params p;
    std::vector<Record> rows;
    detail::selectRecords(t, detail::equalsCondition(t, key.fields, valuesOf(buffer, key.fields), p), p,
                          detail::joinColumns(t, t.primaryKey().fields), 1, rows);
    if (rows.empty()) return notFound(t);
    buffer.copyFrom(rows.front());
    return DataStatus{};
  });
}

namespace {
DataStatus insertOnce(Record& buffer, const std::vector<size_t>& numbered) {
  const TableDecl& t = buffer.table();
  return detail::guarded([&] {
    // One statement writes the row, its parents' check in it and its keys checked by the
    // database's own: only a number taken from the stored rows needs the write lock around it.
    std::optional<WriteTransaction> tx;
    if (!numbered.empty()) {
      tx.emplace(Database::session());
      numberNewRow(buffer, numbered);
    }
    std::vector<const RelationDecl*> parents = detail::parentsToCheck(buffer, nullptr);
    Params p;
    std::string values;
    bool pg = Database::isPostgres();
    for (size_t i = 0; i < buffer.size(); ++i) {
      std::string placeholder = p.add(buffer[i]);
      // Selected values take no type from the columns they go to: each says its own.
      if (!parents.empty()) placeholder = "CAST(" + placeholder + " AS " + detail::sqlType(t.fields[i].traits, pg) + ")";
      values += (i ? ", " : "") + placeholder;
    }
    std::string sql = "INSERT INTO " + t.sqlName + " (" + detail::columnList(t) + ") ";
    // A child goes in only together with its parents: one statement, no read before it.
    if (parents.empty()) sql += "VALUES (" + values + ")";
    else sql += "SELECT " + values + " WHERE " + detail::parentsCondition(parents, buffer, p);
    if (detail::runCounting(Database::session(), sql, p) == 0) {
      const RelationDecl* rel = detail::missingParent(parents, buffer);
      if (rel) return detail::noParent(*rel, buffer);
      return DataStatus{DataStatus::Refused, "No se agregó el registro de " + t.description};
    }
    if (tx) tx->commit();
    buffer.markRead();
    return DataStatus{};
  });
}
}  // namespace

DataStatus insert(Record& buffer) {
  const TableDecl& t = buffer.table();
  std::vector<size_t> numbered = fieldsToNumber(buffer);
  for (int attempt = 1;; ++attempt) {
    DataStatus st = insertOnce(buffer, numbered);
    if (st) return st;
    const KeyDecl* taken = nullptr;
    st = withOwnMessage(std::move(st), t, [&] { return taken = takenKey(t, buffer, nullptr, nullptr); });
    // A row not written keeps no number: the next save numbers it afresh.
    for (size_t i : numbered) buffer[i] = 0;
    // Another user's row that took our number is never this user's error: number again.
    if (taken && holdsAny(*taken, numbered) && attempt < kRenumberAttempts) {
      pauseBeforeRenumbering(attempt);
      continue;
    }
    return st;
  }
}

DataStatus update(Record& buffer) {
  const TableDecl& t = buffer.table();
  DataStatus st = detail::guarded([&] {
    WriteTransaction tx(Database::session());
    std::vector<Value> at = positionOf(buffer);
    std::optional<Record> old = storedRow(buffer, at);
    if (!old) return gone(t);
    if (const KeyDecl* k = takenKey(t, buffer, &at, &*old)) return duplicate(t, *k);
    for (const RelationDecl* rel : Catalog::instance().childrenOf(t.sqlName))
      if (parentLinksChanged(*rel, *old, buffer) && hasChildren(*rel, *old))
        return DataStatus{DataStatus::HasChildren, "No se puede cambiar la llave del registro de " +
                                                       t.description + ": tiene registros relacionados en " +
                                                       childLabel(*rel)};
    std::vector<const RelationDecl*> parents = detail::parentsToCheck(buffer, &*old);
    // Only the declared columns are written: columns the module does not know keep their values.
    Params p;
    std::string set;
    for (size_t i = 0; i < buffer.size(); ++i)
      set += (i ? ", " : "") + t.fields[i].column() + " = " + p.add(buffer[i]);
    std::string where = pkCondition(t, at, p);
    // The row is written only while it still holds what was read and its new parents exist.
    if (buffer.asRead()) where += " AND " + detail::sameRowCondition(t, *old, p);
    if (!parents.empty()) where += " AND " + detail::parentsCondition(parents, buffer, p);
    if (detail::runCounting(Database::session(), "UPDATE " + t.sqlName + " SET " + set + " WHERE " + where, p) == 0)
      return notWritten(buffer, at, *old, parents, false);
    tx.commit();
    buffer.markRead();
    return DataStatus{};
  });
  return withOwnMessage(std::move(st), t);
}

DataStatus remove(Record& buffer) {
  const TableDecl& t = buffer.table();
  return detail::guarded([&] {
    WriteTransaction tx(Database::session());
    std::vector<Value> at = positionOf(buffer);
    std::optional<Record> old = storedRow(buffer, at);
    if (!old) return gone(t);
    for (const RelationDecl* rel : Catalog::instance().childrenOf(t.sqlName))
      if (hasChildren(*rel, *old))
        return DataStatus{DataStatus::HasChildren, "No se puede borrar el registro de " + t.description +
                                                       ": tiene registros relacionados en " + childLabel(*rel)};
    Params p;
    std::string where = pkCondition(t, at, p);
    if (buffer.asRead()) where += " AND " + detail::sameRowCondition(t, *old, p);
    if (detail::runCounting(Database::session(), "DELETE FROM " + t.sqlName + " WHERE " + where, p) == 0)
      return notWritten(buffer, at, *old, {}, true);
    tx.commit();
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
