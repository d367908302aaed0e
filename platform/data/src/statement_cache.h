#pragma once
// Prepared statements kept per session for reuse: preparing a page query costs about as much as
// running it. A statement is in use while it runs and free again when its rows are read, so two
// uses of the same text never share one.
#include "sql_support.h"

#include <soci/soci.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kopa::detail {

// What a statement hands back: nothing, rows of any columns, or whole records of one table.
enum class Answer : char { None = 'x', Rows = 'q', Records = 'r' };

// One typed target per column of a table, in field order, as a record query reads them.
class RecordColumns {
public:
  void bindTo(const TableDecl& t, soci::statement& st);
  void load(Record& r) const;  // the row just fetched into a record

private:
  enum class Kind : char { Text, Integer, Real };
  std::vector<Kind> kinds_;
  std::vector<size_t> slot_;  // per column: its place among the targets of its kind
  std::vector<std::string> texts_;
  std::vector<long long> integers_;
  std::vector<double> reals_;
  std::vector<soci::indicator> indicators_;
};

struct PreparedStatement {
  explicit PreparedStatement(soci::session& s) : statement(s) {}
  soci::statement statement;
  soci::row row;          // bound for rows of any columns
  RecordColumns columns;  // bound for whole records
  Params params;          // the bound values, refreshed before each run
  bool sqlite = false;
  uint64_t schema = 0;    // the schema generation it was prepared in
};

class StatementCache {
public:
  static constexpr size_t kCapacity = 64;

  struct Slot {
    std::unique_ptr<PreparedStatement> statement;  // null: to be prepared
    bool inUse = false;
    uint64_t lastUse = 0;
  };
  // The slot of `key`, marked in use; its statement is null when there is none yet or it was
  // prepared before the schema last changed. Null when that key's statement is in use already.
  // The least recently used free slot goes when the cache is full.
  Slot* take(std::string_view key);
  void giveBack(Slot* slot);
  // The session ends with every statement kept: none is freed on the server apart, where a
  // server that stopped answering would hold the thread.
  void forgetOnServer();

private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  void makeRoom();
  std::unordered_map<std::string, Slot, Hash, std::equal_to<>> slots_;
  uint64_t clock_ = 0;
};

// Whether statements are prepared on the server under a name, to run again without being read
// again; not behind a pooler in transaction mode, where the next transaction may find another
// server session.
void prepareOnServer(bool on);
soci::details::statement_type preparedType();

// A statement that goes while its session goes on is freed on the server, watched as any
// statement is; on a connection already lost nothing is asked.
void discard(std::unique_ptr<PreparedStatement> statement);

// A statement changing the schema may change what a kept statement returns: every kept
// statement of every thread is prepared again.
void schemaChanged();
uint64_t schemaGeneration();

// The cache of the calling thread's current session; null for any other session.
StatementCache* statementCache(soci::session& s);

// A statement of `sql` with `params` bound (and its answer's targets), prepared or taken from the
// thread's cache; free again, reset, when it goes out of scope without an error in flight.
class CachedStatement {
public:
  CachedStatement(soci::session& s, const std::string& sql, Params& params, Answer answer,
                  const TableDecl* table = nullptr);
  ~CachedStatement();
  CachedStatement(const CachedStatement&) = delete;
  CachedStatement& operator=(const CachedStatement&) = delete;

  soci::statement& statement() { return prepared_->statement; }
  soci::row& row() { return prepared_->row; }
  const RecordColumns& columns() const { return prepared_->columns; }

private:
  StatementCache* cache_ = nullptr;
  StatementCache::Slot* slot_ = nullptr;     // where the cache keeps it
  std::unique_ptr<PreparedStatement> own_;   // else: one of its own
  PreparedStatement* prepared_ = nullptr;
  int exceptions_;
};

}  // namespace kopa::detail
