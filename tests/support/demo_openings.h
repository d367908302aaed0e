#pragma once
// How each window of the module is opened over the demo data (demo_rows.h), as its caller opens
// it: forms to insert, selection lists to select, the rest from the menu; a window another one
// calls finds in the buffers the rows its caller leaves there, the arguments it passes and the
// globals it sets.
#include <functional>
#include <string>
#include <vector>

namespace kopa2::testing {

struct Opening {
  struct Primed {
    std::string table{}, condition{};  // the first row of the table meeting the SQL condition
  };
  std::string exported{}, name{};
  int request = 0;
  std::vector<Primed> primed{};
  std::vector<std::string> args{};
  std::function<void()> globals{};

  // On the procedure's thread: leaves the caller's rows and globals, then runs the procedure.
  void run() const;
};

std::vector<Opening> demoOpenings();  // every available procedure, in the registry's order

}  // namespace kopa2::testing
