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
  // Rows pass through the buffer for the hooks (ValidateRecord, SetQueueRecord) of a list that
  // has them; the buffer is given back.
  std::optional<Record> saved;
  if (!direct_) saved.emplace(tableBuffer());
  // Where the next chunk starts: `from`, then the last row read when rows were skipped.
  const Record* cursor = from;
  std::optional<Record> edgeCopy;
  bool seek = inclusive && from;
  std::vector<Record> chunk;
  while (out.size() < count) {
    size_t want = count - out.size();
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
    seek = false;
    bool short_ = chunk.size() < want;
    // A backward chunk comes in view order: the row nearest the start point is its last.
    bool forward = d == View::Direction::Forward;
    size_t taken = 0;
    bool edgeKept = false;
    for (; taken < chunk.size() && out.size() < count; ++taken) {
      Record& rec = chunk[forward ? taken : chunk.size() - 1 - taken];
      RowQueue::Row row = Q->makeRow();
      edgeKept = accept(rec, row);
      if (edgeKept) out.push_back({std::move(rec), std::move(row)});
    }
    if (short_ || out.size() >= count) break;
    // Rows were skipped: the next chunk starts after the last row read.
    edgeCopy.emplace(edgeKept ? out.back().record : chunk[forward ? taken - 1 : chunk.size() - taken]);
    cursor = &*edgeCopy;
  }
  if (saved) tableBuffer().copyFrom(*saved);
  if (d == View::Direction::Backward) std::reverse(out.begin(), out.end());
  return out;
}

bool BrowseClass::accept(const Record& rec, RowQueue::Row& row) {
  if (direct_) {
    // No hook looks at the buffer: the row is built from the record itself.
    for (const auto& f : fields_) {
      Value& to = row.fields[static_cast<size_t>(f.row)];
      if (f.recordField >= 0) to.assign(rec[static_cast<size_t>(f.recordField)]);
      else to.assign(*f.source);
    }
  } else {
    tableBuffer().copyFrom(rec);
    if (ValidateRecord() == 2) return false;
    building_ = &row;
    SetQueueRecord();
    building_ = nullptr;
  }
  row.VIEWPOSITION = viewPosition(rec.position() ? *rec.position() : rec.primaryKeyValues());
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
  // Whatever moved the highlight (a key, a click, a locator, a procedure's own search), the
  // lists below show the rows of the row it moved to.
  if (moving_) childrenBehind_ = true;
  else tellChildren();
}

void BrowseClass::tellChildren() {
  childrenBehind_ = false;
  for (BrowseClass* child : children_) child->followParent();
}

void BrowseClass::followParent() {
  // A list that has not read its first page reads it at the window's first reset.
  if (filled_ && rangeValues() != lastRanges_) refill(Refill::Range);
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
  Moving moving(*this);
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
  Moving moving(*this);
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
  Moving moving(*this);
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
  // The window follows the row found, whoever searched: its buttons and what it shows of the row.
  resetWindow();
  return true;
}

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
  const Record& edge = down ? records_.back() : records_.front();
  auto more = readRows(&edge, false, down ? View::Direction::Forward : View::Direction::Backward, count);
  if (more.empty()) return setCurrent(down ? static_cast<int>(records_.size()) : 1);
  // The page is the rows shown and the rows read, cut to a page at the far end from the move.
  size_t shown = records_.size(), read = more.size(), total = shown + read;
  size_t drop = total > pageRows ? total - pageRows : 0;
  std::vector<Entry> page;
  page.reserve(std::min(total, pageRows));
  auto keepShown = [&](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) page.push_back({std::move(records_[i]), std::move(Q->rows[i])});
  };
  int target;
  if (down) {
    target = std::min(selected_ + move, static_cast<int>(total)) - static_cast<int>(drop);
    keepShown(std::min(drop, shown), shown);
    for (size_t j = drop > shown ? drop - shown : 0; j < read; ++j) page.push_back(std::move(more[j]));
    if (before_) *before_ += drop;
  } else {
    target = std::max(static_cast<int>(read) + selected_ - move, 1);
    for (size_t j = 0; j < read && page.size() < pageRows; ++j) page.push_back(std::move(more[j]));
    keepShown(0, std::min(shown, pageRows - page.size()));
    if (before_) before_ = *before_ > read ? *before_ - read : 0;
  }
  setPage(std::move(page), target);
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
  Moving moving(*this);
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
