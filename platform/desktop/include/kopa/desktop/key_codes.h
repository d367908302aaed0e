#pragma once
// Keys as the runtime numbers them: the virtual-key code plus 256 for Shift, 512 for Ctrl and
// 1024 for Alt (Alt+F12 is 1147, Ctrl with the quote key 734).
#include <Qt>

namespace kopa::desktop {

int virtualKey(int qtKey);  // 0 when the key has no virtual-key code
int keyCode(int qtKey, Qt::KeyboardModifiers modifiers);  // 0 when it has none
inline constexpr int kShift = 256;
inline constexpr int kExtraButtonCode = 5;  // the first extra mouse button

}  // namespace kopa::desktop
