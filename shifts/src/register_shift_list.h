#pragma once
// The shifts of the register in the CDJ buffer, each with its shift's name and hours: the upper
// list of the register's shift window and the register-shift picker.
#include <kopa2/browse_window.h>
#include <kopa2/described_list.h>

#include <memory>

namespace kopa2 {

ListSetup RegisterShiftList();
std::unique_ptr<DescribedList> RegisterShiftRows();

}  // namespace kopa2
