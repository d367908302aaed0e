#pragma once
// Answers read from the security tables, kept for the session: a window opens without reading
// its rights again. They are good while Database::watchedVersion() stays what it was when they
// were read; any change of the rights tables, by this process or another, changes it.
#include <kopa/data/database.h>

#include <string>

#include <map>
#include <mutex>
#include <optional>

namespace kopa::waq55::detail {

template <class Key, class Answer>
class KeptAnswers {
public:
  // The answer for `key` read by `read` now or kept from before; `version` is the watched
  // version the caller sees.
  template <class Read>
  Answer get(const Key& key, uint64_t version, Read read) {
    return get(key, version, read, [](const Answer&) { return true; });
  }
  // The same, keeping only an answer `keep` accepts (one that was read, not a failure).
  template <class Read, class Keep>
  Answer get(const Key& key, uint64_t version, Read read, Keep keep) {
    {
      std::lock_guard lock(mutex_);
      if (version != version_) {
        answers_.clear();
        version_ = version;
      }
      if (auto it = answers_.find(key); it != answers_.end()) return it->second;
    }
    Answer answer = read();
    std::lock_guard lock(mutex_);
    // Kept only when nothing changed while it was read.
    if (version == version_ && keep(answer)) answers_.emplace(key, answer);
    return answer;
  }

private:
  std::mutex mutex_;
  uint64_t version_ = 0;
  std::map<Key, Answer> answers_;
};

// The calling thread's rights reads since its last procedure check: why one failed.
void noteRightsUnread(const std::string& why, int code);
void clearRightsUnread();

}  // namespace kopa::waq55::detail
