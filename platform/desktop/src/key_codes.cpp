/*
 * Translates between Qt keys and the Windows virtual-key numbers that a key code keeps in its low
 * byte, with kShift, kCtrl and kAlt added above it, and plays text into a widget as key events.
 * The switch in virtualKey is the shared table: keyCode adds modifiers to its result, and
 * keyOfCode searches it backwards for the keys that have no computed range. Zero stands for a key
 * without a number.
 */
#include <kopa/desktop/key_codes.h>

#include <kopa/rt/event.h>

#include <QString>
#include <QTest>
#include <QWidget>

namespace kopa::desktop {

// Both keys of a shifted pair give one number, so colon and semicolon are both 0xBA and only the
// modifiers tell them apart. F5 gives 0x70 + 4 = 0x74.
int virtualKey(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 0x41 + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return 0x30 + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 0x70 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return 0x08;
    // Qt reports Shift+Tab as Key_Backtab; the shift itself comes from the modifiers.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0x09;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    // The punctuation keys of a US layout; other layouts send the same Qt keys for them.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 0xBA;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 0xBB;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 0xBC;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 0xBD;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 0xBE;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 0xBF;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 0xC0;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 0xDB;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 0xDC;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 0xDD;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 0xDE;
    default: return 0;
  }
}

// On false `key` is left untouched, though `modifiers` has been written.
bool keyOfCode(int code, Qt::Key& key, Qt::KeyboardModifiers& modifiers) {
  modifiers = Qt::NoModifier;
  if (code & kAlt) modifiers |= Qt::AltModifier;
  if (code & kCtrl) modifiers |= Qt::ControlModifier;
  if (code & kShift) modifiers |= Qt::ShiftModifier;
  int vk = code & 0xFF;
  // Without the upper limit, bits above the modifiers would be dropped by the mask and pass for a
  // plain key.
  if (code < 1 || code >= 2 * kAlt) return false;
  // The first key whose virtual key it is: the unshifted one of each pair.
  static const int kKeys[] = {
      Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_PageUp,
      Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down,
      Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Semicolon, Qt::Key_Equal, Qt::Key_Comma, Qt::Key_Minus,
      Qt::Key_Period, Qt::Key_Slash, Qt::Key_QuoteLeft, Qt::Key_BracketLeft, Qt::Key_Backslash,
      Qt::Key_BracketRight, Qt::Key_Apostrophe};
  if (vk >= 0x41 && vk <= 0x5A) key = static_cast<Qt::Key>(Qt::Key_A + (vk - 0x41));
  else if (vk >= 0x30 && vk <= 0x39) key = static_cast<Qt::Key>(Qt::Key_0 + (vk - 0x30));
  else if (vk >= 0x70 && vk <= 0x87) key = static_cast<Qt::Key>(Qt::Key_F1 + (vk - 0x70));
  else {
    // A key added to the switch in virtualKey must also join kKeys, or its code finds no key here.
    for (int k : kKeys)
      if (virtualKey(k) == vk) {
        key = static_cast<Qt::Key>(k);
        return true;
      }
    return false;
  }
  return true;
}

void typeKeys(QWidget* w, const QString& text) {
  for (QChar c : text) {
    if (c == '\n') {
      QTest::keyClick(w, Qt::Key_Return);
      continue;
    }
    Qt::KeyboardModifiers modifiers = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    // 'ñ' (0xF1) becomes 'Ñ' (0xD1) and is sent as that key; '€' (0x20AC) is past Latin-1 and goes
    // as Key_unknown with its text.
    char16_t upper = c.toUpper().unicode();
    // Qt numbers the keys of Latin-1 letters by their capital; other characters come as text alone.
    auto key = upper < 0x100 ? static_cast<Qt::Key>(upper) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, w, key, QString(c), modifiers);
  }
}

// A modifier pressed alone has no virtual key, so it gives 0 whatever `modifiers` holds.
int keyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  int vk = virtualKey(qtKey);
  if (!vk) return 0;
  if (modifiers & Qt::ShiftModifier) vk += kShift;
  if (modifiers & Qt::ControlModifier) vk += kCtrl;
  if (modifiers & Qt::AltModifier) vk += kAlt;
  return vk;
}

}  // namespace kopa::desktop
