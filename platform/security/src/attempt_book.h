#pragma once
// The sign-on attempts of one user name: failures counted, the wait they earned, and the checks
// under way. Kept in the database, so that every program on it keeps the same count; where the
// database takes no writes (a read-only file or server, another program's lock, a role without
// the right to write), in this program, so that signing on never needs a write.
#include <kopa/data/database.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace kopa::waq55::detail {

struct Attempts {
  int64_t failures = 0;
  double waitUntil = 0;    // seconds since 1970 until which no password is checked
  int64_t checks = 0;      // passwords being checked now
  double checksUntil = 0;  // when those checks are taken for ended (a program that stopped)
};

class AttemptBook {
public:
  explicit AttemptBook(std::string code) : code_(std::move(code)) {}
  using Change = std::function<std::optional<Attempts>(const Attempts& before)>;
  // Writes the attempts as `change` makes them from the stored ones (nullopt: as they are; all
  // zero: the row goes). Written only while the row still holds what was read, and read again
  // when another attempt wrote first: attempts made at once each count. Not Ok only when the
  // attempts could not be read.
  DataStatus change(const Change& change);

private:
  DataStatus inDatabase(const Change& change, bool& cannotWrite);
  void inProgram(const Change& change, const std::optional<Attempts>& stored);

  std::string code_;
  bool inProgram_ = false;
  std::optional<Attempts> lastRead_;  // the database's row as last read
};

}  // namespace kopa::waq55::detail
