#pragma once
// A PostgreSQL statement that never gets an answer. The server's statement time-out ends a slow
// statement, but a server that stops answering altogether (stopped, or a link that swallows
// everything) never sends that: the thread would wait without limit, and the program's exit
// with it. While a watch lives the thread's connection is watched; past its deadline its socket
// is shut, so that the wait ends as a lost connection.
#include <soci/soci.h>

#include <cstdint>

namespace kopa::detail {

// The server's own limit for a statement and how long the program waits beyond it for an answer
// before it shuts the connection; 0 seconds: statements are not watched.
void watchStatements(double statementSeconds, double graceSeconds);
double statementTimeoutSeconds();

class StatementWatch {
public:
  explicit StatementWatch(soci::session& s);
  ~StatementWatch();
  StatementWatch(const StatementWatch&) = delete;
  StatementWatch& operator=(const StatementWatch&) = delete;

  // Whether a watch of the calling thread shut its connection since the last call.
  static bool takeExpired();
  // The statements the calling thread has sent, each under a watch.
  static uint64_t statementsSent();

private:
  bool watching_ = false;
};

}  // namespace kopa::detail
