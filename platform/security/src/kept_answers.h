#pragma once
// Answers read from the security tables, kept for the session: a window opens without reading
// its rights again. They are good while Database::watchedVersion() stays what it was when they
// were read; any change of the rights tables, by this process or another, changes it.
#include <kopa/data/database.h>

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
    if (version == version_) answers_.emplace(key, answer);
    return answer;
  }

private:
  std::mutex mutex_;
  uint64_t version_ = 0;
  std::map<Key, Answer> answers_;
};

}  // namespace kopa::waq55::detail
