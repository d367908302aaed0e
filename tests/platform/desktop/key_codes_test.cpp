// Keys carry the runtime's codes: the virtual key plus the modifiers' values.
#include <kopa/desktop/key_codes.h>
#include <kopa/rt/event.h>

#include <gtest/gtest.h>

using namespace kopa::desktop;

// Each row gives a Qt key with its modifiers and the one number expected for the pair. Modifiers
// add up on top of the key: A with Shift and Ctrl is 65 + 256 + 512 = 833.
TEST(KeyCodes, KeysOfTheWindowsCarryTheRuntimesCodes) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    int code;
  } cases[] = {
      {Qt::Key_F11, Qt::AltModifier, kopa::AltF11},
      {Qt::Key_F12, Qt::AltModifier, kopa::AltF12},
      {Qt::Key_Apostrophe, Qt::ControlModifier, kopa::CtrlQuote},
      {Qt::Key_QuoteLeft, Qt::ControlModifier, 704},
      {Qt::Key_H, Qt::ControlModifier, kopa::CtrlH},
      {Qt::Key_A, Qt::NoModifier, 0x41},
      {Qt::Key_A, Qt::ShiftModifier | Qt::ControlModifier, 0x41 + 256 + 512},
      {Qt::Key_Return, Qt::NoModifier, 13},
      {Qt::Key_Shift, Qt::ShiftModifier, 0},  // a modifier alone is no key
  };
  // A failure prints the Qt key alone, so the two rows for A are told apart by their codes.
  for (const auto& c : cases) EXPECT_EQ(keyCode(c.key, c.modifiers), c.code) << c.key;
}

TEST(KeyCodes, EveryCodeOfAKeyIsMadeByThatKey) {
  // A round trip: the key found for a code must give the same code back.
  for (int code : {kopa::AltF11, kopa::AltF12, kopa::CtrlQuote, 704, kopa::CtrlH, 0x41, 0x41 + 256 + 512, 13, 27, 0x70,
                   45, 46, kopa::kCtrl + 13}) {
    Qt::Key key{};
    Qt::KeyboardModifiers modifiers;
    // Stops at a code without a key, since the comparison below would then judge unset values.
    ASSERT_TRUE(keyOfCode(code, key, modifiers)) << code;
    EXPECT_EQ(keyCode(key, modifiers), code) << code;
  }
  Qt::Key key{};
  Qt::KeyboardModifiers modifiers;
  EXPECT_FALSE(keyOfCode(kExtraButtonCode, key, modifiers));  // a mouse button, no key
  EXPECT_FALSE(keyOfCode(0, key, modifiers));
}
