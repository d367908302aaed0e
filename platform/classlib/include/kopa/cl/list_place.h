#pragma once
// Where a list's page stands in the whole list, found without counting the list on the
// display's path. What is known is told at once: the rows counted so far and, where the database
// gives one from its statistics, its estimate. The rest is counted a bounded step at a time while
// the person decides, from where the last step stopped, and follows the page as it moves; a
// seek starts the count of the rows before and after the page again (the total, once known,
// stays until the list is read anew).
#include <kopa/data/view.h>

#include <cstddef>
#include <optional>

namespace kopa {

class ListPlace {
public:
  // `firstCount`: the rows a first count reads at most, each way; `step`: each later step.
  explicit ListPlace(size_t firstCount = 10000, size_t step = 10000) : firstCount_(firstCount), step_(step) {}

  void forget();  // another order, range or filter, or rows that came or went: nothing is known
  void moved();   // the page was read from a seek: the rows before and after it are not known
  void atStart();                   // and it is the list's first page
  void atEnd(size_t pageRows);      // and it is the list's last page, of `pageRows` rows
  void guessBefore(size_t rows);    // what the rows before it are taken to be until counted
  void shifted(long long rows);     // its first row moved down (up, negative) by `rows` rows

  // What to show for a page of `pageRows` rows: the rows before its first row and the rows in
  // all, each exact or the best estimate so far.
  void shown(size_t pageRows, size_t& before, size_t& total) const;
  bool settled() const;  // every number shown is exact
  bool counting() const { return !settled() && !failed_; }  // steps are left to take

  // One step of counting, from the page's first row `first`: true when what is shown changed.
  // A database error ends the counting until the page moves.
  bool step(View& v, const Record& first);

  // The value `fraction` of the way from `first` to `last`, the list's values of a field taken
  // as evenly spread between them: where a thumb let go there stands, by estimate. Numbers go by
  // their value, texts by their characters after what both share (digits as a number).
  static void interpolate(const Value& first, const Value& last, double fraction, Value& out);

private:
  // The rows of one side counted so far, up to the last row counted (the cursor).
  struct Side {
    size_t counted = 0;
    bool exact = false;
    std::optional<Record> cursor;
  };
  bool stepSide(View& v, const Record& first, Side& side, View::Direction d);
  void derive();  // a side follows from the other and the total

  size_t firstCount_, step_;
  Side before_, from_;  // rows before the page's first row; rows from it (itself included) on
  std::optional<size_t> total_;
  std::optional<size_t> estimatedTotal_, estimatedBefore_;
  bool askedTotal_ = false, askedBefore_ = false;  // the database was asked for its estimates
  bool failed_ = false;
};

}  // namespace kopa
