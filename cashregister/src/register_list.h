#pragma once
// The list of cash registers that the register browse and the register selection list share:
// every register, by code, description or billing centre with the tab's locator, each row
// showing its billing centre's description, address and city.
#include <kopa2/browse_window.h>

#include <kopa/cl/browse.h>

#include <memory>

namespace kopa2 {

// "?BROWSE:1" on CDJ, picked with "?Select", sorted by the tabs of "?CURRENTTAB".
ListSetup RegisterList();
// The rows' billing centre, read by key for each row; a register without one shows it blank.
std::unique_ptr<kopa::BrowseClass> RegistersWithTheirCentre();

}  // namespace kopa2
