// Keys on a window: an alert that belongs to a control acts only while that control has the focus
// (elsewhere the same key is the user's typing), and a key bound to a button presses it.
#include <kopa/rt/window.h>

#include <gtest/gtest.h>

namespace kopa {
namespace {

class WindowKeys : public ::testing::Test {
protected:
  WindowKeys() : window_(definition(), [this](const std::string&) { return &text_; }) {}

  static const WindowDef& definition() {
    static const WindowDef def = [] {
      WindowDef d{.id = "TESTKEYS"};
      d.controls = {{.name = "?Entry", .kind = ControlKind::Entry, .use = "X", .picture = "@s10"},
                    {.name = "?List", .kind = ControlKind::List},
                    {.name = "?Cancel", .kind = ControlKind::Button, .text = "Cancelar"},
                    {.name = "?Help", .kind = ControlKind::Button, .text = "Ayuda"}};
      return d;
    }();
    return def;
  }
  // The events a key leaves, pressed with the focus on `control`.
  std::vector<Event> press(int code, int control) {
    std::string error;
    EXPECT_TRUE(window_.apply({.kind = UserAction::Kind::Key, .control = control, .number = code}, error)) << error;
    std::vector<Event> out;
    struct Idle : Display {
      void opened(Window&) override {}
      void closed(Window&) override {}
      UserAction nextAction(Window&) override { throw std::runtime_error("no more"); }
      unsigned message(const MessageRequest&) override { return ButtonOk; }
      void stop(const std::string&) override {}
      void setClipboard(const std::string&) override {}
      std::string clipboard() override { return {}; }
      int64_t today() override { return 0; }
    } idle;
    try {
      for (;;) out.push_back(window_.nextEvent(idle));
    } catch (const std::runtime_error&) {
    }
    return out;
  }

  Value text_{cstring(11)};
  Window window_;
  const int entry_ = 1, list_ = 2, cancel_ = 3, help_ = 4;
};

TEST_F(WindowKeys, AListsKeyActsOnTheListAndNowhereElse) {
  window_.alert('7', list_);
  window_.alert(AltF12);
  auto onList = press('7', list_);
  ASSERT_EQ(onList.size(), 1u);
  EXPECT_EQ(onList[0].kind, EventKind::AlertKey);
  EXPECT_EQ(onList[0].control, list_);
  EXPECT_TRUE(press('7', entry_).empty());  // typed into the entry
  EXPECT_EQ(press(AltF12, entry_).size(), 1u);  // the window's own keys act anywhere
  EXPECT_TRUE(window_.alerted('7'));
  EXPECT_TRUE(window_.alertedAt('7', list_));
  EXPECT_FALSE(window_.alertedAt('7', entry_));
}

TEST_F(WindowKeys, AKeyBoundToAButtonPressesItWhileTheButtonIsUsable) {
  window_.bindKey(EscKey, cancel_);
  window_.bindKey(F1Key, help_);
  for (auto [code, button] : {std::pair{EscKey, cancel_}, std::pair{F1Key, help_}}) {
    auto events = press(code, entry_);
    ASSERT_EQ(events.size(), 1u) << code;
    EXPECT_EQ(events[0].kind, EventKind::Accepted);
    EXPECT_EQ(events[0].control, button);
  }
  window_.disable(cancel_);
  EXPECT_TRUE(press(EscKey, entry_).empty());
  window_.enable(cancel_);
  window_.hide(help_);
  EXPECT_TRUE(press(F1Key, list_).empty());
  window_.bindKey(F1Key, 0);  // no button: the binding stays as it was
  EXPECT_EQ(window_.boundButton(F1Key), help_);
}

}  // namespace
}  // namespace kopa
