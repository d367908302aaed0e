#include "attempt_book.h"

#include <kopa/cl/file_manager.h>

#include <map>
#include <mutex>

namespace kopa::waq55::detail {

namespace {

// Rounds of the compare below before the count gives up: each round lost is another attempt
// counted, so only a flood of attempts at once for one name reaches it.
constexpr int kCountRounds = 200;
// A write the database cannot take now waits no longer for another program's lock.
constexpr double kLockWait = 1;

bool isEmpty(const Attempts& a) { return a.failures == 0 && a.checks == 0; }

struct ProgramBook {
  std::mutex mutex;
  std::map<std::string, Attempts> attempts;
};
ProgramBook& programBook() {
  static ProgramBook b;
  return b;
}

// A write refused for what the database is, not for what the row holds.
bool cannotTake(const DataStatus& st) {
  return st.code == DataStatus::ReadOnly || st.code == DataStatus::Unavailable || st.code == DataStatus::Refused;
}

}  // namespace

DataStatus AttemptBook::change(const Change& change) {
  if (!inProgram_) {
    bool cannotWrite = false;
    DataStatus st = inDatabase(change, cannotWrite);
    if (!cannotWrite) return st;
    inProgram_ = true;
  }
  inProgram(change, lastRead_);
  return {};
}

void AttemptBook::inProgram(const Change& change, const std::optional<Attempts>& stored) {
  ProgramBook& b = programBook();
  std::lock_guard lock(b.mutex);
  auto it = b.attempts.find(code_);
  // What the database held counts from the first attempt the program keeps.
  Attempts before = it != b.attempts.end() ? it->second : stored.value_or(Attempts{});
  std::optional<Attempts> after = change(before);
  if (!after) {
    if (it == b.attempts.end() && !isEmpty(before)) b.attempts[code_] = before;
    return;
  }
  if (isEmpty(*after)) b.attempts.erase(code_);
  else b.attempts[code_] = *after;
}

DataStatus AttemptBook::inDatabase(const Change& change, bool& cannotWrite) {
  FileManager& fm = Access("WAQI");
  fm.UseFile();
  Record& row = fm.buffer();
  const KeyDecl& key = *fm.table().key("WAQI:WAQILLAVE");
  Database::ShortLockWait brief(kLockWait);
  for (int round = 0; round < kCountRounds; ++round) {
    row.clear();
    row["WAQI:USUARIO"] = code_;
    DataStatus found = store::fetch(row, key);
    if (!found && found.code != DataStatus::NotFound) return found;
    Attempts before;
    if (found) {
      before = {row["WAQI:FALLOS"].integer(), row["WAQI:ESPERA"].real(), row["WAQI:ENCURSO"].integer(),
                row["WAQI:ENCURSOHASTA"].real()};
      lastRead_ = before;
    } else {
      lastRead_.reset();
    }
    std::optional<Attempts> after = change(before);
    if (!after) return {};
    DataStatus written;
    if (isEmpty(*after)) {
      if (found) written = fm.TryDelete();
    } else {
      if (!found) {
        fm.PrimeRecord();
        row["WAQI:USUARIO"] = code_;
      }
      row["WAQI:FALLOS"] = after->failures;
      row["WAQI:ESPERA"] = after->waitUntil;
      row["WAQI:ENCURSO"] = after->checks;
      row["WAQI:ENCURSOHASTA"] = after->checksUntil;
      written = found ? fm.TryUpdate() : fm.TryInsert();
    }
    if (written) return {};
    int why = written.code;  // another attempt wrote first: read again
    if (why == DataStatus::Changed || why == DataStatus::NotFound || why == DataStatus::DuplicateKey) continue;
    if (cannotTake(written)) {
      cannotWrite = true;
      return {};
    }
    return written;
  }
  // Never settled against the others: counted here, as the database could not take it.
  cannotWrite = true;
  return {};
}

}  // namespace kopa::waq55::detail
