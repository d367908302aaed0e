#include <kopa/data/view.h>

#include "sql_support.h"

#include <algorithm>
#include <cassert>

namespace kopa {

using detail::Params;

namespace {

// The view's total order: a unique key is total by itself, any other ends with the primary key.
std::vector<int> withPrimaryKey(const TableDecl& t, const KeyDecl* order) {
  if (order && order->unique) return order->fields;
  std::vector<int> fields = order ? order->fields : std::vector<int>{};
  for (int i : t.primaryKey().fields)
    if (std::find(fields.begin(), fields.end(), i) == fields.end()) fields.push_back(i);
  return fields;
}

std::string orderBy(const TableDecl& t, const std::vector<int>& fields, bool descending) {
  std::string out;
  for (int i : fields) {
    if (!out.empty()) out += ", ";
    out += t.fields[static_cast<size_t>(i)].column() + (descending ? " DESC" : "");
  }
  return out;
}

// "(A, B) > (:p0, :p1)": the row-value comparison both databases run on the key's index. Fields
// fixed by a range are left out: they are equal on every row of the view, and an equality before
// the row value is what lets the databases start the index scan at `from`.
std::string keyset(const TableDecl& t, std::vector<int> fields, const std::vector<int>& ranged,
                   const Record& from, const char* op, Params& p) {
  std::erase_if(fields, [&](int i) { return std::find(ranged.begin(), ranged.end(), i) != ranged.end(); });
  if (fields.empty()) return std::string(op) == ">=" || std::string(op) == "=" ? "" : "1 = 0";
  std::string values;
  for (int i : fields) values += (values.empty() ? "" : ", ") + p.add(from[static_cast<size_t>(i)]);
  return "(" + detail::joinColumns(t, fields) + ") " + op + " (" + values + ")";
}

}  // namespace

View::View(const TableDecl& table) : table_(&table) {}

std::vector<int> View::rangedFields() const {
  std::vector<int> out;
  for (const auto& r : ranges_) out.push_back(r.field);
  return out;
}

void View::setOrder(const KeyDecl* key) {
  assert(!key || (key >= table_->keys.data() && key < table_->keys.data() + table_->keys.size()));
  order_ = key;
}

void View::clearRanges() { ranges_.clear(); }

void View::addRange(int fieldIndex, std::function<std::string()> value) {
  assert(fieldIndex >= 0 && static_cast<size_t>(fieldIndex) < table_->fields.size());
  ranges_.push_back({fieldIndex, std::move(value)});
}

DataStatus View::setFilter(const std::string& condition) {
  if (condition.empty()) {
    filter_.clear();
    return {};
  }
  // Run once so that a condition the database refuses is known now, not on the next page.
  DataStatus st = detail::guarded([&] {
    Params none;
    detail::forEachRow(Database::session(),
                       "SELECT 1 FROM " + table_->sqlName + " WHERE (" + condition + ") LIMIT 1", none,
                       [](const soci::row&) { return false; });
    return DataStatus{};
  });
  if (st) filter_ = condition;
  return st;
}

namespace {

struct Query {
  std::string where;
  Params params;
  void andAlso(const std::string& condition) {
    if (condition.empty()) return;
    where += (where.empty() ? "" : " AND ") + condition;
  }
};

}  // namespace

// The rows of the view: ranges and filter, then `extra`.
static Query viewRows(const TableDecl& t, const std::vector<std::pair<int, std::string>>& ranges,
                      const std::string& filter, const std::function<std::string(Params&)>& extra) {
  Query q;
  for (const auto& [field, text] : ranges) {
    Value v(t.fields[static_cast<size_t>(field)].traits);
    v = text;
    q.andAlso(t.fields[static_cast<size_t>(field)].column() + " = " + q.params.add(v));
  }
  if (!filter.empty()) q.andAlso("(" + filter + ")");
  if (extra) q.andAlso(extra(q.params));
  return q;
}

// Rows come back in view order whichever way they were read.
static DataStatus readPage(const TableDecl& t, const std::vector<std::pair<int, std::string>>& ranges,
                           const std::string& filter, const std::vector<int>& order, bool backward,
                           const std::function<std::string(Params&)>& extra, size_t count,
                           std::vector<Record>& out) {
  out.clear();
  if (count == 0) return {};
  return detail::guarded([&] {
    Query q = viewRows(t, ranges, filter, extra);
    detail::selectRecords(t, q.where, q.params, orderBy(t, order, backward), count, out);
    if (backward) std::reverse(out.begin(), out.end());
    if (out.empty()) return DataStatus{DataStatus::NotFound, "No hay más registros"};
    return DataStatus{};
  });
}

namespace {
std::vector<std::pair<int, std::string>> rangeValues(const auto& ranges) {
  std::vector<std::pair<int, std::string>> out;
  for (const auto& r : ranges) out.emplace_back(r.field, r.value());
  return out;
}
}  // namespace

DataStatus View::first(size_t count, std::vector<Record>& out, Direction d) {
  return readPage(*table_, rangeValues(ranges_), filter_, withPrimaryKey(*table_, order_),
                  d == Direction::Backward, nullptr, count, out);
}

DataStatus View::after(const Record& from, size_t count, std::vector<Record>& out, Direction d) {
  auto order = withPrimaryKey(*table_, order_);
  bool backward = d == Direction::Backward;
  return readPage(*table_, rangeValues(ranges_), filter_, order, backward,
                  [&](Params& p) { return keyset(*table_, order, rangedFields(), from, backward ? "<" : ">", p); }, count, out);
}

DataStatus View::atOrAfter(const Record& from, size_t count, std::vector<Record>& out) {
  // A seek gives only the order key's own fields: the rest of `from` is not looked at.
  std::vector<int> seek = order_ ? order_->fields : table_->primaryKey().fields;
  return readPage(*table_, rangeValues(ranges_), filter_, withPrimaryKey(*table_, order_), false,
                  [&](Params& p) { return keyset(*table_, seek, rangedFields(), from, ">=", p); }, count, out);
}

static DataStatus countRows(const TableDecl& t, Query q, size_t& out) {
  out = 0;
  return detail::guarded([&] {
    std::string sql = "SELECT COUNT(*) FROM " + t.sqlName + (q.where.empty() ? "" : " WHERE " + q.where);
    detail::forEachRow(Database::session(), sql, q.params, [&](const soci::row& row) {
      out = static_cast<size_t>(std::stoull(detail::columnText(row, 0)));
      return false;
    });
    return DataStatus{};
  });
}

DataStatus View::count(size_t& out) { return countRows(*table_, viewRows(*table_, rangeValues(ranges_), filter_, nullptr), out); }

DataStatus View::countBefore(const Record& from, size_t& out) {
  auto order = withPrimaryKey(*table_, order_);
  return countRows(*table_, viewRows(*table_, rangeValues(ranges_), filter_, [&](Params& p) {
                     return keyset(*table_, order, rangedFields(), from, "<", p);
                   }), out);
}

DataStatus View::reread(const Record& row, Record& out) {
  std::vector<Record> rows;
  DataStatus st = readPage(
      *table_, rangeValues(ranges_), filter_, table_->primaryKey().fields, false,
      [&](Params& p) {
        Record key(*table_);
        auto texts = row.position() ? *row.position() : row.primaryKeyValues();
        const auto& pk = table_->primaryKey().fields;
        for (size_t k = 0; k < pk.size(); ++k) key[static_cast<size_t>(pk[k])] = texts[k];
        return keyset(*table_, pk, {}, key, "=", p);
      },
      1, rows);
  if (!st) return st;
  out.copyFrom(rows.front());
  return {};
}

}  // namespace kopa
