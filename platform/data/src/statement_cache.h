#pragma once
// Prepared statements kept per session for reuse: preparing a page query costs about as much as
// running it. A statement is taken out while it runs and given back when its rows are read, so
// two uses of the same text never share one.
#include "sql_support.h"

#include <soci/soci.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

namespace kopa::detail {

struct PreparedStatement {
  explicit PreparedStatement(soci::session& s) : statement(s) {}
  soci::statement statement;
  soci::row row;   // bound only for queries
  Params params;   // the bound values, refreshed before each run
  bool sqlite = false;
};

class StatementCache {
public:
  static constexpr size_t kCapacity = 64;

  // The statement kept under `key`, or null; stale when the schema changed since it was kept.
  std::unique_ptr<PreparedStatement> take(const std::string& key);
  // Kept for the next use; the least recently used goes when the cache is full.
  void give(const std::string& key, std::unique_ptr<PreparedStatement> statement);

private:
  using Entry = std::pair<std::string, std::unique_ptr<PreparedStatement>>;
  void dropStale();
  std::list<Entry> entries_;  // most recently given first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  uint64_t schema_ = 0;
};

// A statement changing the schema may change what a kept statement returns: every kept
// statement of every thread is prepared again.
void schemaChanged();
uint64_t schemaGeneration();

// The cache of the calling thread's current session; null for any other session.
StatementCache* statementCache(soci::session& s);

// A statement of `sql` with `params` bound (and a row, for a query), prepared or taken from the
// thread's cache; given back, reset, when it goes out of scope without an error in flight.
class CachedStatement {
public:
  CachedStatement(soci::session& s, const std::string& sql, Params& params, bool query);
  ~CachedStatement();
  CachedStatement(const CachedStatement&) = delete;
  CachedStatement& operator=(const CachedStatement&) = delete;

  soci::statement& statement() { return prepared_->statement; }
  soci::row& row() { return prepared_->row; }

private:
  StatementCache* cache_;
  std::string key_;
  std::unique_ptr<PreparedStatement> prepared_;
  int exceptions_;
};

}  // namespace kopa::detail
