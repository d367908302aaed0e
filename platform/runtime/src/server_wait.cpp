#include <kopa/rt/server_wait.h>

namespace kopa {

namespace {
thread_local std::atomic<int>* threadWaits = nullptr;
}

void countServerWaits(std::atomic<int>* waits) { threadWaits = waits; }

// Kept from the start: the count a wait went up in is the one it comes down in.
ServerWait::ServerWait() : counted_(threadWaits) {
  if (counted_) counted_->fetch_add(1, std::memory_order_release);
}

ServerWait::~ServerWait() {
  if (counted_) counted_->fetch_sub(1, std::memory_order_release);
}

}  // namespace kopa
