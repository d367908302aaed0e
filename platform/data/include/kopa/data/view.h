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
  // or, `exact`, as it is: a parent row's stored key, to the last blank.
  void clearRanges();
  void addRange(int fieldIndex, std::function<std::string()> value, bool exact = false);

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
  // Re-reads one row by its primary key; NotFound when it is gone or out of the view.
  DataStatus reread(const Record& row, Record& out);

private:
  // The kinds of statement a view runs: pages, and counts of its rows (all, or before a record).
  enum class Page { FirstRows, LastRows, After, Before, AtOrAfter, Reread, Count, CountBefore };
  const std::string& plan(Page kind, size_t count);
  std::string text(Page kind, size_t count) const;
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
  };
  void bindRanges(detail::Params& p);
  std::vector<Range> ranges_;
  std::string filter_;
  std::map<std::pair<Page, size_t>, std::string> plans_;  // SQL by kind of page and rows
  std::unique_ptr<detail::Params> params_;                           // reused page after page
};

}  // namespace kopa
