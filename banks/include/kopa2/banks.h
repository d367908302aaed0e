#pragma once
// The window procedures of banks and payment forms.
#include <string>
#include <vector>

namespace kopa2 {

using Args = std::vector<std::string>;

void registerBankProcedures();

}  // namespace kopa2
