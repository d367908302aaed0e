// A value typed over another replaces it: an entry reached by Tab, Shift+Tab or its prompt's
// letter has its whole text selected, and the drawing that follows leaving a changed entry changes
// neither the text, the selection nor the cursor of the entry the user is in. Real keys throughout.
#include "desk_fixture.h"
#include "user_input.h"

#include <QLineEdit>

using namespace desk;

namespace {

TEST_F(DeskTest, AValueRetypedAfterTabShiftTabOrItsLetterReplacesTheOld) {
  driver->type("?Name", "luis");
  driver->type("?Code", "ab");
  driver->type("?Amount", "12.5");
  struct Case {
    const char* left;  // changed, then left by `key`
    const char* changed;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* reached;
    const char* shown;  // what the reached entry holds: all of it selected
    const char* retyped;
    const char* variable;
    const char* stored;
  } cases[] = {
      {"?Name", "juan", Qt::Key_Tab, Qt::NoModifier, "?Code", "Ab", "zz", "LOC:CODE", "Zz"},
      {"?Secret", "clave", Qt::Key_Tab, Qt::ShiftModifier, "?Amount", "12.50", "7", "LOC:AMOUNT", "7"},
      {"?Code", "cd", Qt::Key_N, Qt::AltModifier, "?Name", "JUAN", "pepe", "LOC:NAME", "PEPE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    user::click(driver->widget(c.left));
    user::selectAll(view());
    user::type(view(), c.changed);
    user::key(view(), c.key, c.modifiers);
    driver->settle();  // the change reaches the procedure, and the window is drawn again
    auto* reached = widget<QLineEdit>(c.reached);
    ASSERT_EQ(view()->focusWidget(), reached);
    EXPECT_EQ(reached->text().toStdString(), c.shown);
    EXPECT_EQ(reached->selectedText().toStdString(), c.shown);
    user::type(view(), c.retyped);
    user::key(view(), Qt::Key_Tab);
    driver->settle();
    EXPECT_EQ(var(c.variable), c.stored);
  }
  EXPECT_TRUE(driver->messages().empty()) << driver->lastMessage();
}

}  // namespace
