#include "statement_watch.h"

#include <soci/postgresql/soci-postgresql.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <vector>
#include <mutex>
#include <sys/socket.h>
#include <thread>

namespace kopa::detail {

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<double> statementSeconds{0};
std::atomic<double> waitSeconds{0};  // the statement's time and the grace after it
thread_local bool expiredOnThread = false;
thread_local uint64_t statementsOnThread = 0;

Clock::duration asDuration(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// A thread's statement in flight, as the watchdog sees it: its connection's socket and when it
// must have had its answer. The thread writes it without a lock (a statement costs no lock).
struct Slot {
  std::atomic<int> socket{-1};
  std::atomic<Clock::rep> deadline{0};  // 0: none in flight; kExpired: its socket was shut
  int depth = 0;                        // the thread's own: watches within a watch
};
constexpr Clock::rep kExpired = -1;

// One thread for the process watches every statement in flight. Every deadline is the same time
// after its start, so a new one is never earlier than those watched: the thread sleeps until the
// earliest, or one whole wait when none is watched, and needs no waking.
class Watchdog {
public:
  void enlist(Slot* slot) {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { loop(); });
    slots_.push_back(slot);
  }

  void retire(Slot* slot) {
    std::lock_guard lock(mutex_);
    std::erase(slots_, slot);
  }

  void waitsChanged() { wake_.notify_all(); }

  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
  }

private:
  void loop() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
      Clock::time_point now = Clock::now(), next = now + asDuration(std::max(waitSeconds.load(), 1.0));
      for (Slot* s : slots_) {
        Clock::rep d = s->deadline.load(std::memory_order_acquire);
        if (d == 0 || d == kExpired) continue;
        if (Clock::time_point(Clock::duration(d)) > now) {
          next = std::min(next, Clock::time_point(Clock::duration(d)));
          continue;
        }
        // Read before the deadline is claimed: a later statement has another deadline, and the
        // claim fails.
        int socket = s->socket.load(std::memory_order_relaxed);
        // The thread's blocked read returns at once; libpq reports the connection lost.
        if (s->deadline.compare_exchange_strong(d, kExpired)) ::shutdown(socket, SHUT_RDWR);
      }
      wake_.wait_until(lock, next);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Slot*> slots_;
  bool stop_ = false;
  std::thread thread_;
};

Watchdog& watchdog() {
  static Watchdog w;
  return w;
}

// The calling thread's slot, enlisted with the watchdog on its first watched statement.
struct ThreadSlot {
  Slot slot;
  bool enlisted = false;
  ~ThreadSlot() {
    if (enlisted) watchdog().retire(&slot);
  }
};
Slot& threadSlot() {
  thread_local ThreadSlot t;
  if (!t.enlisted) {
    watchdog().enlist(&t.slot);
    t.enlisted = true;
  }
  return t.slot;
}

int postgresSocket(soci::session& s) {
  if (s.get_backend_name() != "postgresql") return -1;
  auto* backend = static_cast<soci::postgresql_session_backend*>(s.get_backend());
  return backend && backend->conn_ ? PQsocket(backend->conn_) : -1;
}

}  // namespace

void watchStatements(double statement, double grace) {
  statementSeconds = statement;
  waitSeconds = statement > 0 ? statement + grace : 0;
  watchdog().waitsChanged();
}

double statementTimeoutSeconds() { return statementSeconds; }

StatementWatch::StatementWatch(soci::session& s) {
  ++statementsOnThread;
  if (waitSeconds <= 0) return;
  int socket = postgresSocket(s);
  if (socket < 0) return;
  Slot& slot = threadSlot();
  watching_ = true;
  // A watch within a watch: the outer one's deadline is the earlier, and stands.
  if (slot.depth++ > 0) return;
  slot.socket.store(socket, std::memory_order_relaxed);
  slot.deadline.store((Clock::now() + asDuration(waitSeconds)).time_since_epoch().count(), std::memory_order_release);
}

StatementWatch::~StatementWatch() {
  if (!watching_) return;
  Slot& slot = threadSlot();
  if (--slot.depth > 0) return;
  if (slot.deadline.exchange(0) == kExpired) expiredOnThread = true;
}

uint64_t StatementWatch::statementsSent() { return statementsOnThread; }

bool StatementWatch::takeExpired() {
  bool expired = expiredOnThread;
  expiredOnThread = false;
  return expired;
}

}  // namespace kopa::detail
