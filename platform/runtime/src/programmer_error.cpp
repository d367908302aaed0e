/*
 * Reports programming mistakes to an installed handler or, without one, to stderr once per
 * distinct text, and lends out a throwaway Value.
 */
#include <kopa/rt/programmer_error.h>

#include <cstdio>
#include <mutex>
#include <set>
#include <utility>

namespace kopa {

namespace {

std::mutex& lock() {
  static std::mutex m;
  return m;
}

ProgrammerErrorHandler& handler() {
  static ProgrammerErrorHandler h;
  return h;
}

// Once per mistake: a wrong name met on every keystroke does not flood the log.
void logOnce(const std::string& what) {
  static std::set<std::string> logged;
  {
    std::lock_guard guard(lock());
    if (!logged.insert(what).second) return;
  }
  std::fprintf(stderr, "KOPA2: error de programación: %s\n", what.c_str());
}

}  // namespace

void programmerError(const std::string& what) {
  ProgrammerErrorHandler h;
  {
    std::lock_guard guard(lock());
    // Copied under the lock and called after it: the mutex is not recursive, so a handler that
    // came back into these functions would otherwise deadlock.
    h = handler();
  }
  if (h) h(what);
  else logOnce(what);
}

ProgrammerErrorHandler setProgrammerErrorHandler(ProgrammerErrorHandler next) {
  std::lock_guard guard(lock());
  return std::exchange(handler(), std::move(next));
}

Value& strayValue() {
  thread_local Value stray;
  stray = Value();
  return stray;
}

}  // namespace kopa
