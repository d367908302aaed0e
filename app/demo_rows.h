#pragma once
// The demo database's master data (`kopa2 --init-demo`).
#include <string>
#include <vector>

namespace kopa2::host {

// Adds the demo rows for a company; what the database refused, one line each (none is the rule).
std::vector<std::string> addDemoRows(const std::string& company);

}  // namespace kopa2::host
