#pragma once
// A PostgreSQL statement that never gets an answer. The server's statement time-out ends a slow
// statement, but a server that stops answering altogether (stopped, or a link that swallows
// everything) never sends that: the thread would wait without limit, and the program's exit
// with it. While a watch lives the thread's connection is watched; past its deadline its socket
// is shut, so that the wait ends as a lost connection.
#include <kopa/rt/server_wait.h>
#include <soci/soci.h>

#include <libpq-fe.h>

#include <cstdint>
#include <optional>

namespace kopa::detail {

// The statement's limit and how long the program waits beyond it for an answer before it shuts
// the connection; 0 seconds: statements are not watched. With `cancelAtLimit` the program asks
// the server to cancel a statement at its limit itself (where the server's own limit cannot be
// set for the session).
void watchStatements(double statementSeconds, double graceSeconds, bool cancelAtLimit = false);
double statementTimeoutSeconds();
// The whole wait for one statement, its grace included (0: without limit).
double statementWaitSeconds();

class StatementWatch {
public:
  explicit StatementWatch(soci::session& s);
  explicit StatementWatch(PGconn* conn);
  ~StatementWatch();
  StatementWatch(const StatementWatch&) = delete;
  StatementWatch& operator=(const StatementWatch&) = delete;

  // Whether a watch of the calling thread shut its connection since the last call.
  static bool takeExpired();
  // The statements the calling thread has sent, each under a watch.
  static uint64_t statementsSent();

private:
  void start(PGconn* conn);
  bool watching_ = false;
  std::optional<ServerWait> serverWait_;  // a server is asked: the thread waits for its answer
};

// The libpq connection of a PostgreSQL session; null for any other.
PGconn* postgresConnection(soci::session& s);

// A wait of the calling thread ran out (a connect that failed, a statement past its time or cut
// for want of an answer): the server is not asked again in the same user action (user_action.h),
// so that one action waits at most once. Opening a database forgets it on every thread.
void serverGaveUp();
bool serverGaveUpInThisAction();
void forgetGaveUpServers();

}  // namespace kopa::detail
