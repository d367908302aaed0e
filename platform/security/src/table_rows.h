#pragma once
// Writing one row of a security table (not part of the module's interface).
#include <kopa/data/record.h>

#include <functional>
#include <string_view>

namespace kopa::waq55::detail {

// Updates the row whose primary key `setKey` fills, or inserts it; `setData` fills the rest.
// Throws SecurityError with the data layer's message when the database refuses.
void storeRow(std::string_view table, const std::function<void(Record&)>& setKey,
              const std::function<void(Record&)>& setData);

}  // namespace kopa::waq55::detail
