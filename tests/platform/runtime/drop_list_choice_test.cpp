// A drop list shown on an item a form chose for a stored code that no item has.
#include <kopa/rt/window.h>

#include <gtest/gtest.h>

namespace kopa {
namespace {

class DropListChoice : public ::testing::Test {
protected:
  DropListChoice() {
    ControlDef list;
    list.name = "?TYPE";
    list.kind = ControlKind::DropList;
    list.use = "TYPE";
    list.from = "Normal|#N|Costo|#C|Interes|#I";
    def.controls = {list};
    field = "x";
    window = std::make_unique<Window>(def, [this](const std::string&) { return &field; });
  }
  Control& list() { return window->control(1); }

  WindowDef def{.id = "TEST"};
  Value field{cstring(2)};
  std::unique_ptr<Window> window;
};

TEST_F(DropListChoice, TheShownItemSurvivesRefreshesAndLeavesTheFieldAlone) {
  window->showChoice(1, 3);
  window->display();
  window->update();
  EXPECT_EQ(list().text, "Interes");
  EXPECT_EQ(field.clipped(), "x");
}

TEST_F(DropListChoice, TheFieldsOwnItemWinsOnceTheFieldChanges) {
  window->showChoice(1, 3);
  field = "C";
  window->display();
  EXPECT_EQ(list().text, "Costo");
  field = "y";  // another unknown code: no item was chosen for it
  window->display();
  EXPECT_EQ(list().text, "");
}

TEST_F(DropListChoice, ChoosingAnItemStoresItsCode) {
  window->showChoice(1, 3);
  std::string error;
  ASSERT_TRUE(window->apply({.kind = UserAction::Kind::Type, .control = 1, .text = "Costo"}, error)) << error;
  EXPECT_EQ(field.clipped(), "C");
}

}  // namespace
}  // namespace kopa
