#pragma once
// A connection pooler of the test's own (pgbouncer) in front of the test's PostgreSQL server:
// what it hands a client works in the test program's own schema. It takes any client without a
// password, on a free port of the loopback, and stops with the object.
#include <string>

namespace kopa::testing {

class Pooler {
public:
  enum class Mode { Session, Transaction };
  Pooler(Mode mode, int poolSize);
  ~Pooler();
  Pooler(const Pooler&) = delete;
  Pooler& operator=(const Pooler&) = delete;

  // The database setting through the pooler ("postgresql://host=127.0.0.1 port=..."); keywords
  // may be added after it.
  std::string setting() const;
  // Why it did not start; empty when it did.
  const std::string& failure() const { return failure_; }

private:
  std::string folder_, failure_;
  int port_ = 0;
};

}  // namespace kopa::testing
