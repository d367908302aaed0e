#pragma once
// The calendar button of a form: the controls into their fields, the security module's date
// picker seeded with the field's date (a blank date as it is), and its answer stored whatever
// it is, since the picker gives the seed back when nothing is picked; then the window is
// redisplayed.
#include <string>

namespace kopa2 {

class ProcedureWindow;

void PickDate(ProcedureWindow& window, const std::string& dateField);

}  // namespace kopa2
