#pragma once
// The transfer-file layouts a bank may use, as the drop-list text of the bank form: each item's
// display text, then "#" and the code stored in BCO:DLL_GEN (the first word of the text).
#include <string>

namespace kopa2 {

const std::string& TransferLayoutItems();

}  // namespace kopa2
