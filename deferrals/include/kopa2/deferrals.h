#pragma once
// The window procedures of deferrals and transfer references.
#include <string>
#include <vector>

namespace kopa2 {

using Args = std::vector<std::string>;

void registerDeferralProcedures();

}  // namespace kopa2
