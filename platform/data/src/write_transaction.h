#pragma once
// The transaction a write runs in when it is more than one statement: a number taken from the
// stored rows and the row that takes it commit together. Transactions nest: only the outermost
// begins and ends one, so a write that opens its own inside a caller's joins the caller's.
#include <soci/soci.h>

#include <string_view>

namespace kopa::detail {

class WriteTransaction {
public:
  explicit WriteTransaction(soci::session& s);
  ~WriteTransaction();  // undone unless committed
  WriteTransaction(const WriteTransaction&) = delete;
  WriteTransaction& operator=(const WriteTransaction&) = delete;

  // Writers of one series of numbers (the lines of one parent, a table's own numbers) take it one
  // at a time until the transaction ends: SQLite's write lock already does so; on PostgreSQL a
  // lock on the series, which other programs' writers of this module take too.
  void lockSeries(std::string_view series);
  void commit();
  // A point the transaction can go back to, undoing what came after it (a write that failed).
  void savepoint();
  void backToSavepoint();

private:
  soci::session& s_;
  bool outermost_ = false;
  bool done_ = false;
};

}  // namespace kopa::detail
