#pragma once
// Runs a block under a Spanish user's process locale (decimal comma), as the desktop does once
// its application starts, and restores the locale before.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace kopa::testing {

inline constexpr const char* kCommaLocale = "es_CO.UTF-8";

class UserLocale {
public:
  UserLocale() {
    const char* before = std::setlocale(LC_ALL, nullptr);
    before_ = before ? before : "C";
    active_ = std::setlocale(LC_ALL, kCommaLocale) != nullptr;
  }
  ~UserLocale() { std::setlocale(LC_ALL, before_.c_str()); }
  UserLocale(const UserLocale&) = delete;
  UserLocale& operator=(const UserLocale&) = delete;

  // False when the machine lacks the locale (scripts/setup makes it).
  bool active() const { return active_; }

private:
  std::string before_;
  bool active_ = false;
};

}  // namespace kopa::testing

// Fails the test when the locale is missing: a skipped locale test would hide the fault it guards.
#define KOPA_UNDER_USER_LOCALE(name)         \
  ::kopa::testing::UserLocale name;          \
  ASSERT_TRUE(name.active()) << "falta el locale " << ::kopa::testing::kCommaLocale << " (scripts/setup lo crea)"
