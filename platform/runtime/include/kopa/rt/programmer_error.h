#pragma once
// A mistake in the program's own code that a user's window can live through: a control, field,
// table or window named wrong, a control number that is none. It is logged (standard error, each
// distinct mistake once) and the program goes on; the test programs make it fail the test that
// reached it.
#include <kopa/rt/value.h>

#include <functional>
#include <string>

namespace kopa {

void programmerError(const std::string& what);

using ProgrammerErrorHandler = std::function<void(const std::string& what)>;
// Where programmer errors go from now on; returns the handler it replaces. An empty handler: the
// log.
ProgrammerErrorHandler setProgrammerErrorHandler(ProgrammerErrorHandler handler);

// What a wrong name gets instead of the variable it meant, so that the caller can go on: blank
// each time it is handed out; what is written to it is lost.
Value& strayValue();

}  // namespace kopa
