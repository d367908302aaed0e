#pragma once
// Reading a security user (not part of the module's interface).
#include <kopa/data/database.h>

#include <string>

namespace kopa::waq55::detail {

// The user of `code` into the WAQU buffer of the calling thread; false when there is none.
bool fetchUser(const std::string& code);
// The same, telling a user that is not there (NotFound) from a read that failed.
DataStatus readUser(const std::string& code);

}  // namespace kopa::waq55::detail
