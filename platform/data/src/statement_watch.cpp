#include "statement_watch.h"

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
thread_local bool expiredOnThread = false;
thread_local uint64_t statementsOnThread = 0;

Clock::duration asDuration(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// One thread for the process watches every statement in flight. Every deadline is the same time
// after its start, so a new one is never earlier than those watched: the thread sleeps until the
// earliest, or one whole wait when none is watched, and needs no waking.
class Watchdog {
public:
  uint64_t watch(int socket) {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { loop(); });
    uint64_t id = ++last_;
    watched_[id] = {socket, Clock::now() + asDuration(waitSeconds), false};
    return id;
  }

  bool release(uint64_t id) {
    std::lock_guard lock(mutex_);
    auto it = watched_.find(id);
    bool expired = it != watched_.end() && it->second.expired;
    if (it != watched_.end()) watched_.erase(it);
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
    Clock::time_point deadline;
    bool expired;
  };

  void loop() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
      Clock::time_point now = Clock::now(), next = now + asDuration(std::max(waitSeconds.load(), 1.0));
      for (auto& [id, w] : watched_) {
        if (w.expired) continue;
        if (w.deadline <= now) {
          // The thread's blocked read returns at once; libpq reports the connection lost.
          ::shutdown(w.socket, SHUT_RDWR);
          w.expired = true;
        } else {
          next = std::min(next, w.deadline);
        }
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
  if (socket >= 0) id_ = watchdog().watch(socket);
}

StatementWatch::~StatementWatch() {
  if (id_ && watchdog().release(id_)) expiredOnThread = true;
}

uint64_t StatementWatch::statementsSent() { return statementsOnThread; }

bool StatementWatch::takeExpired() {
  bool expired = expiredOnThread;
  expiredOnThread = false;
  return expired;
}

}  // namespace kopa::detail
