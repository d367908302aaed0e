#pragma once
// The lists of a browse window as the module's browses lay them out.
#include <kopa2/browse_window.h>

#include <string>
#include <vector>

namespace kopa2 {

// The first list: "?Browse:1" sorted by the tabs of "?CurrentTab", its select button "?Select:2"
// shown only in select mode, and its update buttons "?Insert:3", "?Change:3" and "?Delete:3".
ListSetup BrowseList(std::string table, std::vector<ListOrder> orders);

// The list below it: "?List" with its update buttons "?Insert", "?Change" and "?Delete", the rows
// of the `parent` table's current row (its link field `link`) in the order of `key`, and a step
// locator on `stepField`.
ListSetup LowerList(std::string table, std::string key, std::string link, std::string parent, std::string stepField);

}  // namespace kopa2
