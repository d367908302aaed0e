#include "statement_cache.h"

#include "statement_watch.h"

#include <soci/postgresql/soci-postgresql.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <atomic>
#include <exception>

namespace kopa::detail {

namespace {
std::atomic<uint64_t> generation{0};
std::atomic<bool> serverPrepares{true};

soci::postgresql_statement_backend* postgresBackend(PreparedStatement& p) {
  if (p.sqlite) return nullptr;
  return static_cast<soci::postgresql_statement_backend*>(p.statement.get_backend());
}

// Nothing of the statement is freed on the server: the session that holds it ends.
void forget(PreparedStatement& p) {
  if (auto* b = postgresBackend(p)) b->statementName_.clear();
}
}  // namespace

void prepareOnServer(bool on) { serverPrepares = on; }

soci::details::statement_type preparedType() {
  return serverPrepares ? soci::details::st_repeatable_query : soci::details::st_one_time_query;
}

void discard(std::unique_ptr<PreparedStatement> p) {
  if (!p) return;
  auto* b = postgresBackend(*p);
  if (!b || b->statementName_.empty()) return;
  PGconn* conn = b->session_.conn_;
  if (!conn || PQstatus(conn) != CONNECTION_OK) {
    forget(*p);
    return;
  }
  StatementWatch watch(conn);
  p.reset();
}

void StatementCache::forgetOnServer() {
  for (auto& [key, slot] : slots_)
    if (slot.statement) forget(*slot.statement);
}

void schemaChanged() { ++generation; }
uint64_t schemaGeneration() { return generation; }

void RecordColumns::bindTo(const TableDecl& t, soci::statement& st) {
  size_t n = t.fields.size();
  kinds_.resize(n);
  slot_.resize(n);
  indicators_.resize(n);
  for (size_t c = 0; c < n; ++c) {
    const FieldTraits& f = t.fields[c].traits;
    if (f.isText()) {
      kinds_[c] = Kind::Text;
      slot_[c] = texts_.size();
      texts_.emplace_back();
    } else if (f.type == FieldType::Real) {
      kinds_[c] = Kind::Real;
      slot_[c] = reals_.size();
      reals_.emplace_back();
    } else {
      kinds_[c] = Kind::Integer;
      slot_[c] = integers_.size();
      integers_.emplace_back();
    }
  }
  // Bound once every target has its place: the vectors keep their size from now on.
  for (size_t c = 0; c < n; ++c) {
    if (kinds_[c] == Kind::Text) st.exchange(soci::into(texts_[slot_[c]], indicators_[c]));
    else if (kinds_[c] == Kind::Real) st.exchange(soci::into(reals_[slot_[c]], indicators_[c]));
    else st.exchange(soci::into(integers_[slot_[c]], indicators_[c]));
  }
}

void RecordColumns::load(Record& r) const {
  r.forgetStored();
  for (size_t c = 0; c < kinds_.size() && c < r.size(); ++c) {
    Value& v = r[c];
    if (indicators_[c] == soci::i_null) {
      v.clear();
    } else if (kinds_[c] == Kind::Text) {
      const std::string& stored = texts_[slot_[c]];
      v = std::string_view(stored);
      if (v.text() != stored) r.noteStored(c, stored);
    } else if (kinds_[c] == Kind::Real) {
      v = reals_[slot_[c]];
    } else {
      long long stored = integers_[slot_[c]];
      v = static_cast<int64_t>(stored);
      if (v.integer() != stored) r.noteStored(c, std::to_string(stored));
    }
  }
}

void StatementCache::makeRoom() {
  if (slots_.size() < kCapacity) return;
  auto oldest = slots_.end();
  for (auto it = slots_.begin(); it != slots_.end(); ++it)
    if (!it->second.inUse && (oldest == slots_.end() || it->second.lastUse < oldest->second.lastUse)) oldest = it;
  if (oldest == slots_.end()) return;
  discard(std::move(oldest->second.statement));
  slots_.erase(oldest);
}

StatementCache::Slot* StatementCache::take(std::string_view key) {
  auto it = slots_.find(key);
  if (it == slots_.end()) {
    makeRoom();
    it = slots_.emplace(std::string(key), Slot{}).first;
  }
  Slot& slot = it->second;
  if (slot.inUse) return nullptr;
  slot.inUse = true;
  if (slot.statement && slot.statement->schema != schemaGeneration()) discard(std::move(slot.statement));
  return &slot;
}

void StatementCache::giveBack(Slot* slot) {
  slot->inUse = false;
  slot->lastUse = ++clock_;
}

namespace {
// The key of a statement: its text, the kinds of its values and what it answers. One buffer
// per thread, so that finding a kept statement allocates nothing.
std::string_view keyOf(const std::string& sql, const Params& params, Answer answer) {
  thread_local std::string key;
  key.assign(sql);
  key += '\0';
  key += params.shape();
  key += static_cast<char>(answer);
  return key;
}
}  // namespace

CachedStatement::CachedStatement(soci::session& s, const std::string& sql, Params& params, Answer answer,
                                 const TableDecl* table)
    : exceptions_(std::uncaught_exceptions()) {
  cache_ = statementCache(s);
  if (cache_) slot_ = cache_->take(keyOf(sql, params, answer));
  if (slot_ && slot_->statement) {
    prepared_ = slot_->statement.get();
    prepared_->params.copyFrom(params);
    return;
  }
  auto fresh = std::make_unique<PreparedStatement>(s);
  fresh->sqlite = s.get_backend_name() == "sqlite3";
  fresh->schema = schemaGeneration();
  soci::statement& st = fresh->statement;
  st.alloc();
  if (answer == Answer::Rows) st.exchange(soci::into(fresh->row));
  if (answer == Answer::Records) fresh->columns.bindTo(*table, st);
  fresh->params.copyFrom(params);
  fresh->params.bindTo(st);
  prepared_ = fresh.get();
  // Kept only once prepared: a text the database refuses leaves no statement behind.
  own_ = std::move(fresh);
  try {
    // Preparing asks the server too (and describing a row's columns may run the statement).
    StatementWatch watch(s);
    // One that is not kept runs once: nothing of it stays on the server, nor is freed there.
    st.prepare(sql, slot_ ? preparedType() : soci::details::st_one_time_query);
    st.define_and_bind();
  } catch (...) {
    if (slot_) cache_->giveBack(slot_);
    throw;
  }
  if (slot_) slot_->statement = std::move(own_);
}

CachedStatement::~CachedStatement() {
  if (!slot_) return;
  // A statement that failed is not trusted again: it goes with the error.
  if (std::uncaught_exceptions() > exceptions_) {
    discard(std::move(slot_->statement));
  } else if (prepared_->sqlite) {
    // A SQLite statement not run to its end holds the connection's read snapshot: reset, it lets
    // the next query see what other connections wrote.
    sqlite_api::sqlite3_reset(static_cast<soci::sqlite3_statement_backend*>(statement().get_backend())->stmt_);
  }
  cache_->giveBack(slot_);
}

}  // namespace kopa::detail
