#pragma once
// The window procedures of cash registers and their configuration.
#include <string>
#include <vector>

namespace kopa2 {

using Args = std::vector<std::string>;

void registerCashRegisterProcedures();

}  // namespace kopa2
