#pragma once
// The first list of a browse window as the module's browses lay it out: "?Browse:1" sorted by
// the tabs of "?CurrentTab", its select button "?Select:2" shown only in select mode, and its
// update buttons "?Insert:3", "?Change:3" and "?Delete:3".
#include <kopa2/browse_window.h>

#include <string>
#include <vector>

namespace kopa2 {

ListSetup BrowseList(std::string table, std::vector<ListOrder> orders);

}  // namespace kopa2
