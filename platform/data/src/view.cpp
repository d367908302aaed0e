#include <kopa/data/view.h>

#include "sql_support.h"

#include <algorithm>
#include <cassert>
#include <tuple>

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

}  // namespace

View::View(const TableDecl& table) : table_(&table), params_(std::make_unique<Params>()) {}
View::~View() = default;
View::View(View&&) noexcept = default;
View& View::operator=(View&&) noexcept = default;

void View::setOrder(const KeyDecl* key) {
  assert(!key || (key >= table_->keys.data() && key < table_->keys.data() + table_->keys.size()));
  if (key != order_) forgetPlans();
  order_ = key;
}

void View::clearRanges() {
  ranges_.clear();
  forgetPlans();
}

void View::addRange(int fieldIndex, std::function<std::string()> value, bool exact) {
  assert(fieldIndex >= 0 && static_cast<size_t>(fieldIndex) < table_->fields.size());
  ranges_.push_back({fieldIndex, std::move(value), exact});
  forgetPlans();
}

DataStatus View::setFilter(const std::string& condition) {
  if (condition.empty()) {
    filter_.clear();
    forgetPlans();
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
  if (!st) return st;
  filter_ = condition;
  forgetPlans();
  return st;
}

// The text of one kind of page of `count` rows: the same for every such page until the view's
// order, ranges or filter change, so its statement is prepared once. Values come in this order:
// the ranges, then the keyset's values. The number of rows is written in the text: a limit the
// server does not know lets PostgreSQL plan the statement for any number of rows.
const std::string& View::plan(Page kind, size_t count) {
  std::string& sql = plans_[{kind, count}];
  if (!sql.empty()) return sql;
  // Views of the same table, order, ranges and filter (a window opened again) share their texts.
  struct Shape {
    const TableDecl* table;
    const KeyDecl* order;
    std::vector<int> ranged;
    std::string filter;
    Page kind;
    size_t count;
    bool operator<(const Shape& o) const {
      return std::tie(table, order, ranged, filter, kind, count) <
             std::tie(o.table, o.order, o.ranged, o.filter, o.kind, o.count);
    }
  };
  thread_local std::map<Shape, std::string> shared;
  // Only the catalog's tables live as long as the thread; filters typed by users come and go.
  if (Catalog::instance().find(table_->code) != table_) return sql = text(kind, count);
  if (shared.size() > 256) shared.clear();
  Shape shape{table_, order_, {}, filter_, kind, count};
  for (const auto& r : ranges_) shape.ranged.push_back(r.field);
  auto [it, added] = shared.try_emplace(std::move(shape));
  if (added) it->second = text(kind, count);
  sql = it->second;
  return sql;
}

std::string View::text(Page kind, size_t count) const {
  std::string sql;
  const TableDecl& t = *table_;
  bool backward = kind == Page::LastRows || kind == Page::Before;
  std::vector<int> order = kind == Page::Reread ? t.primaryKey().fields : withPrimaryKey(t, order_);
  std::string where;
  auto andAlso = [&](const std::string& condition) {
    if (condition.empty()) return;
    where += (where.empty() ? "" : " AND ") + condition;
  };
  size_t n = 0;
  auto placeholder = [&n] { return ":p" + std::to_string(n++); };
  for (const auto& r : ranges_) andAlso(t.fields[static_cast<size_t>(r.field)].column() + " = " + placeholder());
  if (!filter_.empty()) andAlso("(" + filter_ + ")");
  const char* op = kind == Page::After                                 ? ">"
                   : kind == Page::Before || kind == Page::CountBefore ? "<"
                   : kind == Page::AtOrAfter                           ? ">="
                                                                       : "=";
  if (kind != Page::FirstRows && kind != Page::LastRows && kind != Page::Count) {
    std::vector<int> fields = keysetFields(kind);
    if (fields.empty()) {
      // Every field of the keyset is fixed by a range: at or after is every row, after none.
      if (kind == Page::After || kind == Page::Before || kind == Page::CountBefore) andAlso("1 = 0");
    } else {
      std::string values;
      for (size_t i = 0; i < fields.size(); ++i) values += (i ? ", " : "") + placeholder();
      andAlso("(" + detail::joinColumns(t, fields) + ") " + op + " (" + values + ")");
    }
  }
  bool counting = kind == Page::Count || kind == Page::CountBefore;
  sql = "SELECT " + (counting ? std::string("COUNT(*)") : detail::columnList(t)) + " FROM " + t.sqlName;
  if (!where.empty()) sql += " WHERE " + where;
  if (counting) return sql;
  sql += " ORDER BY " + orderBy(t, order, backward) + " LIMIT " + std::to_string(count);
  return sql;
}

// The fields a keyset page compares with its starting record: the order's (a seek gives only
// the order key's own), less those a range fixes. Fields fixed by a range are equal on every row
// of the view, and an equality before the row value is what lets the databases start the index
// scan at the starting record.
std::vector<int> View::keysetFields(Page kind) const {
  const TableDecl& t = *table_;
  std::vector<int> fields;
  if (kind == Page::Reread) return t.primaryKey().fields;
  if (kind == Page::AtOrAfter) fields = order_ ? order_->fields : t.primaryKey().fields;
  else fields = withPrimaryKey(t, order_);
  std::erase_if(fields, [&](int i) {
    return std::any_of(ranges_.begin(), ranges_.end(), [i](const Range& r) { return r.field == i; });
  });
  return fields;
}

void View::forgetPlans() {
  plans_.clear();
}

// The values of a kind of page's statement but its number of rows: ranges, then the keyset's.
void View::bindRanges(Params& p) {
  for (const auto& r : ranges_) {
    const FieldTraits& traits = table_->fields[static_cast<size_t>(r.field)].traits;
    if (r.exact) {
      p.addKeyPart(traits, r.value());
      continue;
    }
    Value v(traits);
    v = r.value();
    p.add(v);
  }
}

void View::bind(Page kind, const Record* from) {
  Params& p = *params_;
  p.clear();
  bindRanges(p);
  // A page goes on from the row it ends on as that row is stored, to the last blank: a row another
  // program stored beside a near twin ("Y" and "Y ") is neither skipped nor shown twice.
  if (from)
    for (int i : keysetFields(kind)) p.addStored(*from, static_cast<size_t>(i));
}

// Rows come back in view order whichever way they were read.
DataStatus View::read(Page kind, const Record* from, size_t count, std::vector<Record>& out) {
  out.clear();
  if (count == 0) return {};
  return detail::guarded([&] {
    const std::string& sql = plan(kind, count);
    bind(kind, from);
    detail::readRecords(*table_, sql, *params_, out);
    if (kind == Page::LastRows || kind == Page::Before) std::reverse(out.begin(), out.end());
    if (out.empty()) return DataStatus{DataStatus::NotFound, "No hay más registros"};
    return DataStatus{};
  });
}

DataStatus View::first(size_t count, std::vector<Record>& out, Direction d) {
  return read(d == Direction::Backward ? Page::LastRows : Page::FirstRows, nullptr, count, out);
}

DataStatus View::after(const Record& from, size_t count, std::vector<Record>& out, Direction d) {
  return read(d == Direction::Backward ? Page::Before : Page::After, &from, count, out);
}

DataStatus View::atOrAfter(const Record& from, size_t count, std::vector<Record>& out) {
  return read(Page::AtOrAfter, &from, count, out);
}

DataStatus View::countRows(Page kind, const Record* from, size_t& out) {
  out = 0;
  return detail::guarded([&] {
    const std::string& sql = plan(kind, 0);
    bind(kind, from);
    detail::forEachRow(Database::session(), sql, *params_, [&](const soci::row& row) {
      out = static_cast<size_t>(std::stoull(detail::columnText(row, 0)));
      return false;
    });
    return DataStatus{};
  });
}

DataStatus View::count(size_t& out) { return countRows(Page::Count, nullptr, out); }

DataStatus View::countBefore(const Record& from, size_t& out) { return countRows(Page::CountBefore, &from, out); }

DataStatus View::reread(const Record& row, Record& out) {
  std::vector<Record> rows;
  DataStatus st = detail::guarded([&] {
    Params p;
    bindRanges(p);
    const std::string& sql = plan(Page::Reread, 1);
    // The row at its stored key, to the last blank (not a copy of the key that may name another).
    const std::vector<std::string> at = row.position() ? *row.position() : row.primaryKeyValues();
    const auto& pk = table_->primaryKey().fields;
    for (int i : keysetFields(Page::Reread)) {
      size_t k = static_cast<size_t>(std::find(pk.begin(), pk.end(), i) - pk.begin());
      p.addKeyPart(table_->fields[static_cast<size_t>(i)].traits, at[k]);
    }
    detail::readRecords(*table_, sql, p, rows);
    return DataStatus{};
  });
  if (!st) return st;
  if (rows.empty()) return {DataStatus::NotFound, "No hay más registros"};
  out.copyFrom(rows.front());
  return {};
}

}  // namespace kopa
