#include <kopa/data/view.h>

#include "sql_support.h"
#include "statement_cache.h"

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

void View::addRange(int fieldIndex, std::function<std::string()> value, bool exact, const TableDecl* parent,
                    int parentField) {
  assert(fieldIndex >= 0 && static_cast<size_t>(fieldIndex) < table_->fields.size());
  assert(!parent || (parentField >= 0 && static_cast<size_t>(parentField) < parent->fields.size()));
  ranges_.push_back({fieldIndex, std::move(value), exact, parent, parentField});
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

std::string View::condition(Page kind, size_t& n, const TableDecl* parent,
                            const std::function<std::string(const Range&)>& linked) const {
  const TableDecl& t = *table_;
  std::string where;
  auto andAlso = [&](const std::string& condition) {
    if (condition.empty()) return;
    where += (where.empty() ? "" : " AND ") + condition;
  };
  auto placeholder = [&n] { return ":p" + std::to_string(n++); };
  for (const auto& r : ranges_) {
    bool onParent = parent && r.parent && sameTextNoCase(r.parent->sqlName, parent->sqlName);
    andAlso(t.fields[static_cast<size_t>(r.field)].column() + " = " + (onParent ? linked(r) : placeholder()));
  }
  if (!filter_.empty()) andAlso("(" + filter_ + ")");
  bool after = kind == Page::After || kind == Page::CountAfterUpTo || kind == Page::RowAfter;
  bool before = kind == Page::Before || kind == Page::CountBefore || kind == Page::CountBeforeUpTo ||
                kind == Page::RowBefore || kind == Page::EstimateBefore;
  const char* op = after ? ">" : before ? "<" : kind == Page::AtOrAfter ? ">=" : "=";
  if (kind != Page::FirstRows && kind != Page::LastRows && kind != Page::Count && kind != Page::Estimate) {
    std::vector<int> fields = keysetFields(kind);
    if (fields.empty()) {
      // Every field of the keyset is fixed by a range: at or after is every row, after none.
      if (after || before) andAlso("1 = 0");
    } else {
      std::string values;
      for (size_t i = 0; i < fields.size(); ++i) values += (i ? ", " : "") + placeholder();
      andAlso("(" + detail::joinColumns(t, fields) + ") " + op + " (" + values + ")");
    }
  }
  return where;
}

std::string View::orderText(Page kind) const {
  const TableDecl& t = *table_;
  bool backward = kind == Page::LastRows || kind == Page::Before || kind == Page::CountBeforeUpTo ||
                  kind == Page::RowBefore;
  return orderBy(t, kind == Page::Reread ? t.primaryKey().fields : withPrimaryKey(t, order_), backward);
}

std::string View::text(Page kind, size_t count) const {
  const TableDecl& t = *table_;
  size_t n = 0;
  std::string where = condition(kind, n);
  std::string from = " FROM " + t.sqlName + (where.empty() ? "" : " WHERE " + where);
  switch (kind) {
    case Page::Count:
    case Page::CountBefore: return "SELECT COUNT(*)" + from;
    // The index read only as far as the bound.
    case Page::CountAfterUpTo:
    case Page::CountBeforeUpTo:
      return "SELECT COUNT(*) FROM (SELECT 1" + from + " ORDER BY " + orderText(kind) + " LIMIT " +
             std::to_string(count) + ") k";
    case Page::RowAfter:
    case Page::RowBefore:
      return "SELECT " + detail::columnList(t) + from + " ORDER BY " + orderText(kind) + " LIMIT 1 OFFSET " +
             std::to_string(count);
    case Page::Estimate:
    case Page::EstimateBefore: return "EXPLAIN SELECT 1" + from;
    default: return "SELECT " + detail::columnList(t) + from + " ORDER BY " + orderText(kind) + " LIMIT " + std::to_string(count);
  }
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
  offered_.reset();
}

// The values of a kind of page's statement but its number of rows: ranges, then the keyset's.
void View::bindRange(Params& p, const FieldTraits& traits, const Range& r) {
  if (r.exact) {
    p.addKeyPart(traits, r.value());
    return;
  }
  Value v(traits);
  v = r.value();
  p.add(v);
}

void View::bindRanges(Params& p) {
  for (const auto& r : ranges_) bindRange(p, table_->fields[static_cast<size_t>(r.field)].traits, r);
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
  std::vector<Along> along = std::move(along_);
  along_.clear();
  if (count == 0) return {};
  return detail::guarded([&] {
    const std::string& sql = plan(kind, count);
    bind(kind, from);
    if (takeOffered(kind, count, out)) {
    } else if (!along.empty() && Database::isPostgres()) {
      readAlong(kind, count, along, out);
    } else {
      detail::readRecords(*table_, sql, *params_, out);
    }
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

DataStatus View::countUpTo(const Record& from, Direction d, size_t cap, size_t& out) {
  out = 0;
  if (cap == 0) return {};
  return detail::guarded([&] {
    Page kind = d == Direction::Backward ? Page::CountBeforeUpTo : Page::CountAfterUpTo;
    const std::string& sql = plan(kind, cap);
    bind(kind, &from);
    detail::forEachRow(Database::session(), sql, *params_, [&](const soci::row& row) {
      out = static_cast<size_t>(std::stoull(detail::columnText(row, 0)));
      return false;
    });
    return DataStatus{};
  });
}

DataStatus View::rowPast(const Record& from, Direction d, size_t skip, Record& out) {
  std::vector<Record> rows;
  DataStatus st = read(d == Direction::Backward ? Page::RowBefore : Page::RowAfter, &from, skip, rows);
  if (st) out.copyFrom(rows.front());
  return st;
}

// PostgreSQL's planner says how many rows it expects, reading none: "... rows=1026299 width=4".
DataStatus View::estimateRows(const Record* before, size_t& out) {
  out = 0;
  if (!Database::isPostgres()) return {DataStatus::NotFound, "La base de datos no estima filas"};
  return detail::guarded([&] {
    Page kind = before ? Page::EstimateBefore : Page::Estimate;
    const std::string& sql = plan(kind, 0);
    bind(kind, before);
    bool found = false;
    detail::forEachRow(Database::session(), sql, *params_, [&](const soci::row& row) {
      std::string line = detail::columnText(row, 0);
      size_t at = line.find(" rows=");
      if (at != std::string::npos) {
        out = static_cast<size_t>(std::strtoull(line.c_str() + at + 6, nullptr, 10));
        found = true;
      }
      return false;
    });
    if (!found) return DataStatus{DataStatus::NotFound, "La base de datos no estima filas"};
    return DataStatus{};
  });
}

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

// Pages that bring their children's first pages along -------------------------------------

struct View::Offered {
  Page kind;
  size_t count;
  Params params;  // what the read binds that they answer
  std::vector<Record> rows;
  uint64_t action;  // the thread's action they were read in
};

namespace {

// A range on the current row of `parent` whose field holds what the parent's does: the child
// rows of a parent row can then be read with the parent row's own stored value.
bool linkedTo(const FieldTraits& child, const FieldTraits& parentField) {
  return child.type == parentField.type && child.size == parentField.size;
}

// What a child's read binds for a parent field, as the database can say it of the stored value:
// for an exact range the value as stored; else a text cut to the field and without its trailing
// blanks, a number as it is.
std::string linkedValue(const FieldDecl& f, bool exact) {
  if (exact || !f.traits.isText()) return f.column();
  return "RTRIM(LEFT(" + f.column() + ", " + std::to_string(f.traits.capacity()) + "), ' ')";
}

std::string nullOf(const FieldTraits& traits) { return "CAST(NULL AS " + detail::sqlType(traits, true) + ")"; }

// A statement and the shapes of the columns it reads after the page's.
struct AlongPlan {
  std::string sql;
  std::vector<std::vector<FieldTraits>> parts;
};

}  // namespace

std::string View::shapeKey(Page kind, size_t count) const {
  std::string key = table_->code + '|' + (order_ ? order_->name : std::string()) + '|';
  for (const auto& r : ranges_) {
    key += std::to_string(r.field);
    if (r.parent) key += '>' + r.parent->sqlName + '.' + std::to_string(r.parentField);
    key += ',';
  }
  return key + '|' + filter_ + '|' + std::to_string(static_cast<int>(kind)) + '|' + std::to_string(count);
}

bool View::takeOffered(Page kind, size_t count, std::vector<Record>& out) {
  if (!offered_) return false;
  std::unique_ptr<Offered> o = std::move(offered_);
  if (o->kind != kind || o->count != count || o->action != detail::actionSerial() || !(o->params == *params_))
    return false;
  out = std::move(o->rows);
  return true;
}

// WITH k_page AS (the page, with the linked values and each row's place)
// SELECT 0, place, the page's columns, the linked values, NULL for the children's FROM k_page
// UNION ALL SELECT 1, place, NULL..., the first child's columns, NULL... FROM (its first page,
//   ranged on k_page's row at a place bound as a value) ...
// ORDER BY part and place.
std::string View::alongText(Page kind, size_t count, const std::vector<Along>& along) const {
  const TableDecl& t = *table_;
  size_t n = 0;
  std::string where = condition(kind, n);
  std::string links;
  std::vector<std::vector<const Range*>> linked(along.size());
  for (size_t i = 0; i < along.size(); ++i)
    for (const auto& r : along[i].view->ranges_)
      if (r.parent && sameTextNoCase(r.parent->sqlName, t.sqlName)) linked[i].push_back(&r);
  auto linkName = [](size_t i, size_t j) { return "k_l" + std::to_string(i) + "_" + std::to_string(j); };
  for (size_t i = 0; i < along.size(); ++i)
    for (size_t j = 0; j < linked[i].size(); ++j)
      links += ", " + linkedValue(t.fields[static_cast<size_t>(linked[i][j]->parentField)], linked[i][j]->exact) +
               " AS " + linkName(i, j);
  std::string sql = "WITH k_page AS (SELECT " + detail::columnList(t) + links + ", row_number() OVER (ORDER BY " +
                    orderText(kind) + ") AS k_row FROM " + t.sqlName + (where.empty() ? "" : " WHERE " + where) +
                    " ORDER BY " + orderText(kind) + " LIMIT " + std::to_string(count) + ")";
  // The columns of part `part` (0 the page): the page's, then each child's linked values and columns.
  auto columnsOf = [&](size_t part) {
    std::string out;
    for (const auto& f : t.fields) out += ", " + (part == 0 ? f.column() : nullOf(f.traits));
    for (size_t i = 0; i < along.size(); ++i) {
      for (size_t j = 0; j < linked[i].size(); ++j) {
        const FieldDecl& f = t.fields[static_cast<size_t>(linked[i][j]->parentField)];
        out += ", " + (part == 0 ? linkName(i, j) : nullOf(f.traits));
      }
      for (const auto& f : along[i].view->table_->fields) out += ", " + (part == i + 1 ? f.column() : nullOf(f.traits));
    }
    return out;
  };
  sql += " SELECT 0, k_row" + columnsOf(0) + " FROM k_page";
  for (size_t i = 0; i < along.size(); ++i) {
    const View& c = *along[i].view;
    size_t j = 0;
    std::string childWhere = c.condition(Page::FirstRows, n, &t, [&](const Range&) {
      return "(SELECT " + linkName(i, j++) + " FROM k_page WHERE k_row = :p" + std::to_string(n++) + ")";
    });
    std::string child = "SELECT " + detail::columnList(*c.table_) + ", row_number() OVER (ORDER BY " +
                        c.orderText(Page::FirstRows) + ") AS k_row FROM " + c.table_->sqlName +
                        (childWhere.empty() ? "" : " WHERE " + childWhere) + " ORDER BY " +
                        c.orderText(Page::FirstRows) + " LIMIT " + std::to_string(along[i].rows);
    sql += " UNION ALL SELECT " + std::to_string(i + 1) + ", k_row" + columnsOf(i + 1) + " FROM (" + child + ") k_c" +
           std::to_string(i + 1);
  }
  return sql + " ORDER BY 1, 2";
}

void View::readAlong(Page kind, size_t count, const std::vector<Along>& wanted, std::vector<Record>& out) {
  const TableDecl& t = *table_;
  // Only children ranged on this table through fields that hold what its fields hold.
  std::vector<Along> along;
  for (const Along& a : wanted) {
    if (!a.view || a.view == this || a.rows == 0) continue;
    bool any = false, fit = true;
    for (const auto& r : a.view->ranges_) {
      if (!r.parent || !sameTextNoCase(r.parent->sqlName, t.sqlName)) continue;
      any = true;
      fit = fit && linkedTo(a.view->table_->fields[static_cast<size_t>(r.field)].traits,
                            t.fields[static_cast<size_t>(r.parentField)].traits);
    }
    if (any && fit) along.push_back(a);
  }
  if (along.empty()) return detail::readRecords(t, plan(kind, count), *params_, out);

  thread_local std::map<std::string, AlongPlan> plans;
  std::string key = shapeKey(kind, count);
  for (const Along& a : along) key += '#' + a.view->shapeKey(Page::FirstRows, a.rows);
  if (plans.size() > 256) plans.clear();
  auto [it, added] = plans.try_emplace(key);
  AlongPlan& plan = it->second;
  if (added) {
    plan.sql = alongText(kind, count, along);
    for (const Along& a : along) {
      std::vector<FieldTraits> links, fields;
      for (const auto& r : a.view->ranges_)
        if (r.parent && sameTextNoCase(r.parent->sqlName, t.sqlName)) {
          const FieldTraits& f = t.fields[static_cast<size_t>(r.parentField)].traits;
          links.push_back(f.isText() ? cstring(f.capacity() + 1) : f);
        }
      for (const auto& f : a.view->table_->fields) fields.push_back(f.traits);
      plan.parts.push_back(std::move(links));
      plan.parts.push_back(std::move(fields));
    }
  }

  // The page's values, then each child's: its own ranges' values, and for a range on the page's
  // row the place of the row it will highlight (a backward page is read from its far end).
  bool backward = kind == Page::LastRows || kind == Page::Before;
  Params p;
  p.copyFrom(*params_);
  std::vector<long long> places;
  for (const Along& a : along) {
    long long place = backward ? static_cast<long long>(count) - static_cast<long long>(a.row)
                               : static_cast<long long>(a.row) + 1;
    places.push_back(place);
    for (const auto& r : a.view->ranges_) {
      if (r.parent && sameTextNoCase(r.parent->sqlName, t.sqlName)) {
        p.addInteger(place);
        continue;
      }
      bindRange(p, a.view->table_->fields[static_cast<size_t>(r.field)].traits, r);
    }
  }
  std::vector<std::vector<Record>> rows(along.size());
  std::vector<std::optional<Params>> binds(along.size());
  detail::readParts(t, plan.parts, plan.sql, p, out,
                    [&](long long part, long long place, const std::vector<detail::RecordColumns>& columns) {
                      if (part > 0) {
                        size_t i = static_cast<size_t>(part - 1);
                        rows[i].emplace_back(*along[i].view->table_);
                        columns[2 * i + 1].load(rows[i].back());
                        rows[i].back().markRead();
                        return;
                      }
                      // The values the child's read will bind, as the database compared them.
                      for (size_t i = 0; i < along.size(); ++i) {
                        if (place != places[i]) continue;
                        Params linked;
                        if (!columns[2 * i].addTo(linked)) continue;
                        binds[i].emplace();
                        size_t at = 0;
                        for (const auto& r : along[i].view->ranges_) {
                          if (r.parent && sameTextNoCase(r.parent->sqlName, t.sqlName)) {
                            binds[i]->copyOne(linked, at++);
                            continue;
                          }
                          bindRange(*binds[i], along[i].view->table_->fields[static_cast<size_t>(r.field)].traits, r);
                        }
                      }
                    });
  for (size_t i = 0; i < along.size(); ++i) {
    if (!binds[i]) continue;
    along[i].view->offered_.reset(
        new Offered{Page::FirstRows, along[i].rows, std::move(*binds[i]), std::move(rows[i]), detail::actionSerial()});
  }
}

}  // namespace kopa
