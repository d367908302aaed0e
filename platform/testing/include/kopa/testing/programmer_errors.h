#pragma once
// Collects the programmer errors reported while it lives, on any thread, instead of failing the
// test: for the tests of the reporting itself.
#include <kopa/rt/programmer_error.h>

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace kopa::testing {

class ProgrammerErrors {
public:
  ProgrammerErrors() {
    before_ = setProgrammerErrorHandler([this](const std::string& what) {
      std::lock_guard lock(mutex_);
      errors_.push_back(what);
    });
  }
  ~ProgrammerErrors() { setProgrammerErrorHandler(std::move(before_)); }
  ProgrammerErrors(const ProgrammerErrors&) = delete;
  ProgrammerErrors& operator=(const ProgrammerErrors&) = delete;

  // The errors reported since the last call.
  std::vector<std::string> taken() {
    std::lock_guard lock(mutex_);
    return std::exchange(errors_, {});
  }

private:
  std::mutex mutex_;
  std::vector<std::string> errors_;
  ProgrammerErrorHandler before_;
};

}  // namespace kopa::testing
