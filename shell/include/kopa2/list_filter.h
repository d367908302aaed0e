#pragma once
// The SQL filter of a list's view that narrows it to the rows it may show. A filter the database
// refuses is reported with the data layer's message and the list shows nothing: showing the rows
// it was to narrow would offer rows the window must never edit or hand to its caller.
#include <kopa/cl/browse.h>

#include <string>

namespace kopa2 {

// True when the filter is on the view.
bool NarrowList(kopa::BrowseClass& list, const std::string& condition);

}  // namespace kopa2
