#pragma once
// A view of one table read a page at a time in key order, limited by ranges and an SQL filter.
// Nothing reads the whole table into memory: a page is a bounded keyset query.
#include <kopa/data/database.h>

#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kopa {

namespace detail { class Params; }

class View {
public:
  explicit View(const TableDecl& table);
  ~View();
  View(View&&) noexcept;
  View& operator=(View&&) noexcept;

  const TableDecl& table() const { return *table_; }

  // Order: a key of the table, or nullptr for the natural (primary-key) order. The primary key's
  // components are appended so that the order is total.
  void setOrder(const KeyDecl* key);
  const KeyDecl* order() const { return order_; }

  // Range: rows whose field equals a value read when the page is fetched (a local, a global or
  // a parent buffer's field). A value is compared as a write stores it (without trailing blanks),
  // or, `exact`, as it is: a parent row's stored key, to the last blank. A range on the current
  // row of a parent table names the parent's field too: the parent's pages can then bring this
  // view's first page along (bringAlong).
  void clearRanges();
  void addRange(int fieldIndex, std::function<std::string()> value, bool exact = false,
                const TableDecl* parent = nullptr, int parentField = -1);

  // SQL filter: a condition in SQL on the table's columns, combined with the ranges.
  // An empty text removes it. The result tells whether the database accepts it; a refused
  // condition is not taken and the view keeps the filter it had.
  DataStatus setFilter(const std::string& condition);
  const std::string& filter() const { return filter_; }

  // Pages in the view's order. `from` is a record whose order fields give the starting point.
  // Every page comes back in view order, also when read backward; NotFound when it is empty.
  enum class Direction { Forward, Backward };
  // First rows (Forward) or last rows (Backward) of the view.
  DataStatus first(size_t count, std::vector<Record>& out, Direction d = Direction::Forward);
  // Rows strictly after (Forward) or strictly before (Backward) `from`, in view order.
  DataStatus after(const Record& from, size_t count, std::vector<Record>& out,
                   Direction d = Direction::Forward);
  // Rows at or after `from` (a locator's seek): only the order key's own fields of `from` count.
  DataStatus atOrAfter(const Record& from, size_t count, std::vector<Record>& out);
  // Where a page stands in the whole view: its rows, and the rows strictly before `from` in
  // view order. One count query each, by the order's key; no row is read.
  DataStatus count(size_t& out);
  DataStatus countBefore(const Record& from, size_t& out);
  // Rows strictly after (Forward) or before (Backward) `from` in view order, counted no further
  // than `cap`: the index is read only that far, however long the view.
  DataStatus countUpTo(const Record& from, Direction d, size_t cap, size_t& out);
  // The row `skip` rows past the first row after (before) `from`; NotFound when fewer are left.
  DataStatus rowPast(const Record& from, Direction d, size_t skip, Record& out);
  // The database's own estimate of the view's rows (`before` null) or of its rows before
  // `before`, from its statistics: nothing is read. NotFound where it gives none (SQLite).
  DataStatus estimateRows(const Record* before, size_t& out);
  // Re-reads one row by its primary key; NotFound when it is gone or out of the view.
  DataStatus reread(const Record& row, Record& out);

  // The next page read (first, after, atOrAfter) also reads the first `rows` rows of each child
  // view ranged on this view's table, for the row at `row` of the page (0-based, in view order:
  // the row the list will highlight). On PostgreSQL they come in the page's own statement, one
  // round trip for both; the child's next read of that first page for that very row takes them,
  // unless the thread writes or waits for the person first. Elsewhere the children read alone.
  struct Along {
    View* view;
    size_t rows;
    size_t row;
  };
  void bringAlong(std::vector<Along> along) { along_ = std::move(along); }

private:
  // The kinds of statement a view runs: pages, and counts of its rows (all, or before a record).
  enum class Page {
    FirstRows, LastRows, After, Before, AtOrAfter, Reread,
    Count, CountBefore, CountAfterUpTo, CountBeforeUpTo,  // counts: all, before, bounded
    RowAfter, RowBefore,                                  // one row some rows away
    Estimate, EstimateBefore,                             // the planner's guesses
  };
  struct Range;
  const std::string& plan(Page kind, size_t count);
  std::string text(Page kind, size_t count) const;
  // The WHERE of a kind of statement, its placeholders numbered from `n`; a range on `parent`'s
  // current row compares with `linked`'s text for it when given.
  std::string condition(Page kind, size_t& n, const TableDecl* parent = nullptr,
                        const std::function<std::string(const Range&)>& linked = {}) const;
  std::string orderText(Page kind) const;
  std::string shapeKey(Page kind, size_t count) const;
  // The page with the first pages of the children brought along (PostgreSQL).
  std::string alongText(Page kind, size_t count, const std::vector<Along>& along) const;
  void readAlong(Page kind, size_t count, const std::vector<Along>& along, std::vector<Record>& out);
  bool takeOffered(Page kind, size_t count, std::vector<Record>& out);
  void bind(Page kind, const Record* from);
  DataStatus countRows(Page kind, const Record* from, size_t& out);
  std::vector<int> keysetFields(Page kind) const;
  void forgetPlans();
  DataStatus read(Page kind, const Record* from, size_t count, std::vector<Record>& out);

  const TableDecl* table_;
  const KeyDecl* order_ = nullptr;
  struct Range {
    int field;
    std::function<std::string()> value;
    bool exact = false;
    const TableDecl* parent = nullptr;  // ranged on the current row of this table's
    int parentField = -1;               // field
  };
  void bindRanges(detail::Params& p);
  static void bindRange(detail::Params& p, const FieldTraits& traits, const Range& r);
  std::vector<Range> ranges_;
  std::string filter_;
  std::map<std::pair<Page, size_t>, std::string> plans_;  // SQL by kind of page and rows
  std::unique_ptr<detail::Params> params_;                           // reused page after page
  std::vector<Along> along_;  // for the next page read
  // Rows a parent's page brought along for this view's next read of its first page: good only
  // for the values that read binds, and only in the action that read them.
  struct Offered;
  std::unique_ptr<Offered> offered_;
};

}  // namespace kopa
