#pragma once
// Buttons a window offers only while a condition of its record holds (the reference buttons of a
// list whose parent row carries no references): enabled, then disabled again when the condition
// fails. A button the access rights disabled or hid stays so: the gate only ever takes one away.
#include <initializer_list>
#include <string_view>

namespace kopa2 {

class ProcedureWindow;

void GateButtons(ProcedureWindow& window, std::initializer_list<std::string_view> buttons, bool offered);

}  // namespace kopa2
