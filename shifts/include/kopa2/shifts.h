#pragma once
// The window procedures of shifts and cashiers.
#include <string>
#include <vector>

namespace kopa2 {

using Args = std::vector<std::string>;

void registerShiftProcedures();

}  // namespace kopa2
