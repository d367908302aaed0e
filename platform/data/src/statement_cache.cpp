#include "statement_cache.h"

#include <soci/sqlite3/soci-sqlite3.h>

#include <atomic>
#include <exception>

namespace kopa::detail {

namespace {
std::atomic<uint64_t> generation{0};
}

void schemaChanged() { ++generation; }
uint64_t schemaGeneration() { return generation; }

void StatementCache::dropStale() {
  uint64_t now = schemaGeneration();
  if (now == schema_) return;
  index_.clear();
  entries_.clear();
  schema_ = now;
}

std::unique_ptr<PreparedStatement> StatementCache::take(const std::string& key) {
  dropStale();
  auto it = index_.find(key);
  if (it == index_.end()) return nullptr;
  std::unique_ptr<PreparedStatement> out = std::move(it->second->second);
  entries_.erase(it->second);
  index_.erase(it);
  return out;
}

void StatementCache::give(const std::string& key, std::unique_ptr<PreparedStatement> statement) {
  dropStale();
  if (auto it = index_.find(key); it != index_.end()) {
    entries_.erase(it->second);
    index_.erase(it);
  }
  entries_.emplace_front(key, std::move(statement));
  index_[key] = entries_.begin();
  if (entries_.size() <= kCapacity) return;
  index_.erase(entries_.back().first);
  entries_.pop_back();
}

CachedStatement::CachedStatement(soci::session& s, const std::string& sql, Params& params, bool query)
    : cache_(statementCache(s)), exceptions_(std::uncaught_exceptions()) {
  key_.reserve(sql.size() + 16);
  key_ = sql;
  key_ += '\0';
  key_ += params.shape();
  key_ += query ? 'q' : 'x';
  if (cache_) prepared_ = cache_->take(key_);
  if (prepared_) {
    prepared_->params.copyFrom(params);
    return;
  }
  prepared_ = std::make_unique<PreparedStatement>(s);
  prepared_->sqlite = s.get_backend_name() == "sqlite3";
  soci::statement& st = prepared_->statement;
  st.alloc();
  if (query) st.exchange(soci::into(prepared_->row));
  prepared_->params.copyFrom(params);
  prepared_->params.bindTo(st);
  st.prepare(sql);
  st.define_and_bind();
}

CachedStatement::~CachedStatement() {
  // A statement that failed is not trusted again: it goes with the error.
  if (!cache_ || std::uncaught_exceptions() > exceptions_) return;
  // A SQLite statement not run to its end holds the connection's read snapshot: reset, it lets
  // the next query see what other connections wrote.
  if (prepared_->sqlite)
    sqlite_api::sqlite3_reset(static_cast<soci::sqlite3_statement_backend*>(statement().get_backend())->stmt_);
  cache_->give(key_, std::move(prepared_));
}

}  // namespace kopa::detail
