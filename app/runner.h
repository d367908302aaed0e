#pragma once
// Runs a script's commands against a driver and reports what it shows.
#include "script.h"

#include <kopa/rt/display_driver.h>

#include <functional>
#include <ostream>

namespace kopa2::host {

using kopa::Driver;
using kopa::ScriptedDriver;

enum ExitStatus { ExitOk = 0, ExitExpectation = 1, ExitError = 2 };

class ScriptRunner {
public:
  ScriptRunner(Driver& driver, std::ostream& out, std::ostream& err) : d_(driver), out_(out), err_(err) {}
  // Runs every line on the procedure already started; stops at the first failed expectation (1)
  // or bad line (2).
  int run(const std::vector<ScriptLine>& lines);
  // Runs the lines before the first one that acts on a window (`sql`, `preset`) before the
  // procedure starts, the presets on the procedure's thread; then starts `procedure` and runs
  // the rest.
  int run(const std::vector<ScriptLine>& lines, std::function<void()> procedure);

  // Output of `show`: title, then one line per control in window order.
  static std::string describe(kopa::Window& w);
  static std::string describeRows(kopa::Control& list);

private:
  int runLine(const ScriptLine& line);
  int runLines(const std::vector<ScriptLine>& lines, size_t first);
  // A `preset` line as the step the procedure's thread takes before the procedure.
  std::function<void()> preset(const ScriptLine& line);
  void runSql(const ScriptLine& line);
  int expect(const ScriptLine& line);
  int fail(const ScriptLine& line, const std::string& actual);
  void reportNewMessages();
  kopa::Window& topWindow();

  Driver& d_;
  std::ostream& out_;
  std::ostream& err_;
  size_t messagesSeen_ = 0;
};

unsigned buttonByName(const std::string& name);  // 0 when unknown

}  // namespace kopa2::host
