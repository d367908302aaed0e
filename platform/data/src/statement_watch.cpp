#include "statement_watch.h"

#include <kopa/rt/user_action.h>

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
std::atomic<bool> cancelling{false};
thread_local bool expiredOnThread = false;
thread_local uint64_t statementsOnThread = 0;

Clock::duration asDuration(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Asks the server to cancel a statement, on a thread of its own: a server that does not answer
// that either must not hold the watchdog.
void cancelOnServer(PGcancel* cancel) {
  std::thread([cancel] {
    char why[256];
    PQcancel(cancel, why, sizeof why);
    PQfreeCancel(cancel);
  }).detach();
}

// A thread's statement in flight, as the watchdog sees it. The thread writes it without a lock,
// so that a statement costs no lock that every thread takes: the watchdog reads it, and claims
// what it acts on (the deadline, the cancel request) so that it never acts on a later statement.
struct Slot {
  std::atomic<int> socket{-1};
  std::atomic<Clock::rep> deadline{0};   // 0: none in flight; kExpired: its socket was shut
  std::atomic<Clock::rep> limit{0};      // when to ask the server to cancel it
  std::atomic<PGcancel*> cancel{nullptr};  // the request, when the server cannot limit it itself
  int depth = 0;                           // the thread's own: watches within a watch
};
constexpr Clock::rep kExpired = -1;

Clock::time_point at(Clock::rep r) { return Clock::time_point(Clock::duration(r)); }

// One thread for the process watches every statement in flight. Every deadline is the same time
// after its start, so a new one is never earlier than those watched: the thread sleeps until the
// earliest, or one whole wait when none is watched, and needs no waking, but for a statement it
// is to cancel at its limit.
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

  // Taken first, the lock makes sure the watchdog has not read the slots it is to read again.
  void waitsChanged() {
    { std::lock_guard lock(mutex_); }
    wake_.notify_all();
  }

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
        Clock::time_point limit = at(s->limit.load(std::memory_order_relaxed));
        if (limit <= now)
          if (PGcancel* c = s->cancel.exchange(nullptr)) cancelOnServer(c);
        if (at(d) > now) {
          next = std::min(next, s->cancel.load(std::memory_order_relaxed) ? limit : at(d));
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

std::atomic<uint64_t> openings{0};
struct GaveUp {
  bool set = false;
  uint64_t action = 0, opening = 0;
};
thread_local GaveUp gaveUp;

}  // namespace

void watchStatements(double statement, double grace, bool cancelAtLimit) {
  statementSeconds = statement;
  waitSeconds = statement > 0 ? statement + grace : 0;
  cancelling = cancelAtLimit && statement > 0;
  watchdog().waitsChanged();
}

double statementTimeoutSeconds() { return statementSeconds; }
double statementWaitSeconds() { return waitSeconds; }

PGconn* postgresConnection(soci::session& s) {
  if (s.get_backend_name() != "postgresql") return nullptr;
  auto* backend = static_cast<soci::postgresql_session_backend*>(s.get_backend());
  return backend ? backend->conn_ : nullptr;
}

StatementWatch::StatementWatch(soci::session& s) : StatementWatch(postgresConnection(s)) {}

StatementWatch::StatementWatch(PGconn* conn) {
  ++statementsOnThread;
  if (conn) serverWait_.emplace();
  if (waitSeconds > 0) start(conn);
}

void StatementWatch::start(PGconn* conn) {
  int socket = conn ? PQsocket(conn) : -1;
  if (socket < 0) return;
  Slot& slot = threadSlot();
  watching_ = true;
  // A watch within a watch: the outer one's deadline is the earlier, and stands.
  if (slot.depth++ > 0) return;
  Clock::time_point now = Clock::now();
  PGcancel* cancel = cancelling ? PQgetCancel(conn) : nullptr;
  slot.socket.store(socket, std::memory_order_relaxed);
  slot.limit.store((now + asDuration(statementSeconds)).time_since_epoch().count(), std::memory_order_relaxed);
  slot.cancel.store(cancel, std::memory_order_relaxed);
  slot.deadline.store((now + asDuration(waitSeconds)).time_since_epoch().count(), std::memory_order_release);
  // A limit may come before the deadline the watchdog sleeps until.
  if (cancel) watchdog().waitsChanged();
}

StatementWatch::~StatementWatch() {
  if (!watching_) return;
  Slot& slot = threadSlot();
  if (--slot.depth > 0) return;
  if (slot.deadline.exchange(0) == kExpired) expiredOnThread = true;
  if (PGcancel* c = slot.cancel.exchange(nullptr)) PQfreeCancel(c);
}

uint64_t StatementWatch::statementsSent() { return statementsOnThread; }

bool StatementWatch::takeExpired() {
  bool expired = expiredOnThread;
  expiredOnThread = false;
  return expired;
}

void serverGaveUp() { gaveUp = {true, currentAction(), openings}; }

bool serverGaveUpInThisAction() {
  return gaveUp.set && gaveUp.action == currentAction() && gaveUp.opening == openings;
}

void forgetGaveUpServers() { ++openings; }

}  // namespace kopa::detail
