#include "statement_watch.h"

#include <kopa/rt/user_action.h>

#include <soci/postgresql/soci-postgresql.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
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

// One thread for the process watches every statement in flight. Every deadline is the same time
// after its start, so a new one is never earlier than those watched: the thread sleeps until the
// earliest, or one whole wait when none is watched, and needs no waking, but for a statement it
// is to cancel at its limit.
class Watchdog {
public:
  uint64_t watch(int socket, PGcancel* cancel) {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { loop(); });
    uint64_t id = ++last_;
    Clock::time_point now = Clock::now();
    watched_[id] = {socket, cancel, now + asDuration(statementSeconds), now + asDuration(waitSeconds), false};
    // A limit may come before the deadline the thread sleeps until.
    if (cancel) wake_.notify_all();
    return id;
  }

  bool release(uint64_t id) {
    std::lock_guard lock(mutex_);
    auto it = watched_.find(id);
    if (it == watched_.end()) return false;
    bool expired = it->second.expired;
    if (it->second.cancel) PQfreeCancel(it->second.cancel);
    watched_.erase(it);
    return expired;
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
  struct Watched {
    int socket;
    PGcancel* cancel;  // asked at the statement's limit, when the server cannot limit it itself
    Clock::time_point limit, deadline;
    bool expired;
  };

  void loop() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
      Clock::time_point now = Clock::now(), next = now + asDuration(std::max(waitSeconds.load(), 1.0));
      for (auto& [id, w] : watched_) {
        if (w.expired) continue;
        if (w.cancel && w.limit <= now) {
          cancelOnServer(w.cancel);
          w.cancel = nullptr;
        }
        if (w.deadline <= now) {
          // The thread's blocked read returns at once; libpq reports the connection lost.
          ::shutdown(w.socket, SHUT_RDWR);
          w.expired = true;
          continue;
        }
        next = std::min(next, w.cancel ? w.limit : w.deadline);
      }
      wake_.wait_until(lock, next);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::map<uint64_t, Watched> watched_;
  uint64_t last_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

Watchdog& watchdog() {
  static Watchdog w;
  return w;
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

StatementWatch::StatementWatch(soci::session& s) {
  if (waitSeconds > 0) start(postgresConnection(s));
}

StatementWatch::StatementWatch(PGconn* conn) {
  if (waitSeconds > 0) start(conn);
}

void StatementWatch::start(PGconn* conn) {
  int socket = conn ? PQsocket(conn) : -1;
  if (socket < 0) return;
  id_ = watchdog().watch(socket, cancelling ? PQgetCancel(conn) : nullptr);
}

StatementWatch::~StatementWatch() {
  if (id_ && watchdog().release(id_)) expiredOnThread = true;
}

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
