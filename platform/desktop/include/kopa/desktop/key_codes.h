#pragma once
// Keys as the runtime numbers them: the virtual-key code plus 256 for Shift, 512 for Ctrl and
// 1024 for Alt (Alt+F12 is 1147, Ctrl with the quote key 734).
#include <Qt>

class QString;
class QWidget;

namespace kopa::desktop {

int virtualKey(int qtKey);  // 0 when the key has no virtual-key code
int keyCode(int qtKey, Qt::KeyboardModifiers modifiers);  // 0 when it has none
// The key and modifiers that make a code: what a user presses for it. False when no key does.
bool keyOfCode(int code, Qt::Key& key, Qt::KeyboardModifiers& modifiers);
inline constexpr int kShift = 256;

// Types `text` into the widget key by key through the event loop, each character as the key that
// makes it (a capital with Shift, accented letters included, a line break as Enter).
void typeKeys(QWidget* widget, const QString& text);
inline constexpr int kExtraButtonCode = 5;  // the first extra mouse button

}  // namespace kopa::desktop
