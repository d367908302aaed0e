// BrowseClass: the page of rows read through the view, scrolling and locating.
#include <kopa/cl/browse.h>

#include <kopa/data/globals.h>

#include <algorithm>
#include <cassert>
#include <optional>

namespace kopa {

std::vector<BrowseClass::Entry> BrowseClass::readRows(const Record* from, bool inclusive, View::Direction d,
                                                       size_t count) {
  std::vector<Entry> out;
  if (count == 0 || noRows()) return out;
  View& v = view();
  // Rows pass through the buffer for ValidateRecord and SetQueueRecord; the buffer is given back.
  Record saved(tableBuffer());
  std::optional<Record> cursor;
  if (from) cursor.emplace(*from);
  bool seek = inclusive && from;
  while (out.size() < count) {
    size_t want = count - out.size();
    std::vector<Record> chunk;
    DataStatus st;
    if (!cursor) st = v.first(want, chunk, d);
    else if (seek) st = v.atOrAfter(*cursor, want, chunk);
    else st = v.after(*cursor, want, chunk, d);
    if (st.code == DataStatus::NotFound || (st && chunk.empty())) break;
    if (!st) {
      ErrorClass& errors = manager_ && manager_->ERRORS ? *manager_->ERRORS : ModuleErrors();
      errors.ThrowData(ErrorClass::FetchFailed, table(), st);
      break;
    }
    rowsRead_ += chunk.size();
    cursor.emplace(d == View::Direction::Forward ? chunk.back() : chunk.front());
    seek = false;
    bool short_ = chunk.size() < want;
    // A backward chunk comes in view order: the row nearest the start point is its last.
    auto take = [&](Record& rec) {
      Entry e{std::move(rec), Q->makeRow()};
      if (accept(e.record, e)) out.push_back(std::move(e));
    };
    if (d == View::Direction::Forward)
      for (size_t i = 0; i < chunk.size() && out.size() < count; ++i) take(chunk[i]);
    else
      for (size_t i = chunk.size(); i > 0 && out.size() < count; --i) take(chunk[i - 1]);
    if (short_) break;
  }
  tableBuffer().copyFrom(saved);
  if (d == View::Direction::Backward) std::reverse(out.begin(), out.end());
  return out;
}

bool BrowseClass::accept(const Record& rec, Entry& out) {
  tableBuffer().copyFrom(rec);
  if (ValidateRecord() == 2) return false;
  building_ = &out.row;
  SetQueueRecord();
  building_ = nullptr;
  out.row.VIEWPOSITION = viewPosition(rec.primaryKeyValues());
  return true;
}

void BrowseClass::setPage(std::vector<Entry> entries, int selected) {
  records_.clear();
  Q->rows.clear();
  records_.reserve(entries.size());
  Q->rows.reserve(entries.size());
  for (auto& e : entries) {
    records_.push_back(std::move(e.record));
    Q->rows.push_back(std::move(e.row));
  }
  filled_ = true;
  lastRanges_ = rangeValues();
  setCurrent(std::clamp(selected, records_.empty() ? 0 : 1, static_cast<int>(records_.size())));
  updateControls();
}

void BrowseClass::setCurrent(int row) {
  selected_ = row;
  // The highlighted row is the table's current record; an empty list leaves none.
  if (row) tableBuffer().copyFrom(records_[static_cast<size_t>(row - 1)]);
  else tableBuffer().clear();
}

Record BrowseClass::seekRecord() const {
  Record r(table());
  r.clearLowest();
  for (const auto& [field, value] : rangeValues()) r[static_cast<size_t>(field)] = value;
  return r;
}

int BrowseClass::findRow(const std::vector<std::string>& keyValues) const {
  for (size_t i = 0; i < records_.size(); ++i)
    if (records_[i].primaryKeyValues() == keyValues) return static_cast<int>(i + 1);
  return 0;
}

void BrowseClass::fillFirst() {
  before_ = 0;
  setPage(readRows(nullptr, false, View::Direction::Forward, pageRows), 1);
}

void BrowseClass::fillLast() {
  before_.reset();
  auto rows = readRows(nullptr, false, View::Direction::Backward, pageRows);
  int last = static_cast<int>(rows.size());
  setPage(std::move(rows), last);
}

void BrowseClass::fillAt(const Record& seek) {
  before_.reset();
  auto rows = readRows(&seek, true, View::Direction::Forward, pageRows);
  // Nothing at or after the text: the end of the list.
  if (rows.empty()) return fillLast();
  int selected = 1;
  if (rows.size() < pageRows) {
    Record first(rows.front().record);
    auto before = readRows(&first, false, View::Direction::Backward, pageRows - rows.size());
    selected = static_cast<int>(before.size()) + 1;
    before.insert(before.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    rows = std::move(before);
  }
  setPage(std::move(rows), selected);
}

void BrowseClass::Refresh() {
  total_.reset();  // rows may have come or gone
  if (records_.empty()) return fillFirst();
  auto key = records_[static_cast<size_t>(std::max(selected_, 1) - 1)].primaryKeyValues();
  int was = selected_;
  Record top(records_.front());
  fillAt(top);
  int r = findRow(key);
  setCurrent(r ? r : std::min(was, static_cast<int>(records_.size())));
  updateControls();
}

void BrowseClass::refill(Refill why) {
  total_.reset();  // another order, range or filter
  if (why == Refill::Initial || !filled_) {
    // A selection list opens on the row its caller primed in the buffer.
    Record seek(tableBuffer());
    for (const auto& [field, value] : rangeValues()) seek[static_cast<size_t>(field)] = value;
    bool primed = false;
    if (const KeyDecl* k = orderKey(); k && selectMode()) {
      auto ranges = rangeValues();
      for (int f : k->fields) {
        bool ranged = std::any_of(ranges.begin(), ranges.end(), [f](const auto& r) { return r.first == f; });
        if (!ranged && !seek[static_cast<size_t>(f)].blank()) primed = true;
      }
    }
    return primed ? fillAt(seek) : fillFirst();
  }
  if (rangeValues() != lastRanges_) return fillFirst();
  if (why == Refill::Order && selected_) {
    Record seek(records_[static_cast<size_t>(selected_ - 1)]);
    auto key = seek.primaryKeyValues();
    fillAt(seek);
    if (int r = findRow(key)) setCurrent(r);
    return;
  }
  Refresh();
}

bool BrowseClass::Locate(const Value& keyField, const std::string& text) {
  Record& buf = tableBuffer();
  int index = -1;
  for (size_t i = 0; i < buf.size(); ++i)
    if (&buf[i] == &keyField) index = static_cast<int>(i);
  assert(index >= 0 && "a locator searches a field of the listed table's buffer");
  Record seek = seekRecord();
  // Key components before the searched one stay those of the current row.
  if (const KeyDecl* k = orderKey(); k && selected_) {
    auto ranges = rangeValues();
    for (int f : k->fields) {
      if (f == index) break;
      bool ranged = std::any_of(ranges.begin(), ranges.end(), [f](const auto& r) { return r.first == f; });
      if (!ranged) seek[static_cast<size_t>(f)] = records_[static_cast<size_t>(selected_ - 1)][static_cast<size_t>(f)];
    }
  }
  seek[static_cast<size_t>(index)] = text;
  fillAt(seek);
  return true;
}

namespace {
template <class T>
void dropFront(std::vector<T>& v, size_t n) {
  v.erase(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(std::min(n, v.size())));
}
}  // namespace

void BrowseClass::scrollBy(int rows) {
  if (records_.empty()) return;
  if (rows > 0 && selected_ < static_cast<int>(records_.size())) return setCurrent(selected_ + 1);
  if (rows < 0 && selected_ > 1) return setCurrent(selected_ - 1);
  shift(rows > 0, 1, 1);  // at the edge of the page: one more row
}

void BrowseClass::pageBy(int direction) {
  if (records_.empty()) return;
  shift(direction > 0, pageRows, static_cast<int>(pageRows));
}

void BrowseClass::shift(bool down, size_t count, int move) {
  Record edge(down ? records_.back() : records_.front());
  auto more = readRows(&edge, false, down ? View::Direction::Forward : View::Direction::Backward, count);
  if (more.empty()) return setCurrent(down ? static_cast<int>(records_.size()) : 1);
  std::vector<Entry> all;
  all.reserve(records_.size() + more.size());
  int m = static_cast<int>(more.size());
  if (!down) all = std::move(more);
  for (size_t i = 0; i < records_.size(); ++i) all.push_back({std::move(records_[i]), std::move(Q->rows[i])});
  if (down) all.insert(all.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
  int total = static_cast<int>(all.size());
  int target;
  if (down) {
    target = std::min(selected_ + move, total);
    size_t drop = all.size() > pageRows ? all.size() - pageRows : 0;
    dropFront(all, drop);
    target -= static_cast<int>(drop);
    if (before_) *before_ += drop;
  } else {
    target = std::max(m + selected_ - move, 1);
    if (all.size() > pageRows) all.erase(all.begin() + static_cast<std::ptrdiff_t>(pageRows), all.end());
    if (before_) before_ = *before_ > static_cast<size_t>(m) ? *before_ - static_cast<size_t>(m) : 0;
  }
  setPage(std::move(all), target);
}

}  // namespace kopa

namespace kopa {

bool BrowseClass::position(size_t& before, size_t& total) {
  before = total = 0;
  if (!filled_ || noRows()) return true;
  if (!total_) {
    size_t n = 0;
    if (!view().count(n)) return false;
    total_ = n;
  }
  if (!before_) {
    size_t n = 0;
    if (!records_.empty() && !view().countBefore(records_.front(), n)) return false;
    before_ = n;
  }
  // Rows a filter skips are counted too: the place is an estimate then.
  before = std::min(*before_, *total_);
  total = std::max(*total_, before + records_.size());
  return true;
}

void BrowseClass::showRows(size_t rows) {
  if (rows == 0 || rows == pageRows) return;
  pageRows = rows;
  if (!filled_ || records_.empty()) return;
  // The same rows from the same top, and the highlighted row stays highlighted.
  Record current(records_[static_cast<size_t>(std::max(selected_, 1) - 1)]);
  auto key = current.primaryKeyValues();
  Record top(records_.front());
  fillAt(top);
  if (int r = findRow(key)) return setCurrent(r);
  fillAt(current);
  if (int r = findRow(key)) setCurrent(r);
}

}  // namespace kopa
