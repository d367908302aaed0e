#pragma once
// A thread waiting for a database server's answer says so while it waits. The display that hands
// the thread its actions may count those waits: one ends within a round trip, where a wait for
// the person may last any time, so the side waiting for the thread may stay awake through it.
#include <atomic>

namespace kopa {

class ServerWait {
public:
  ServerWait();
  ~ServerWait();
  ServerWait(const ServerWait&) = delete;
  ServerWait& operator=(const ServerWait&) = delete;

private:
  std::atomic<int>* counted_;
};

// Where the calling thread's server waits are counted from now on (nullptr: nowhere).
void countServerWaits(std::atomic<int>* waits);

}  // namespace kopa
