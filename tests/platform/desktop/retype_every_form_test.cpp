// Every form of the module on screen over the demo data, as its list opens it: to insert, and to
// change the first row of every list with a Change button. On each tab of each, entry after
// entry: a number changed and left with Tab, any other entry accepted as it stands with Enter;
// once the window is drawn again, the entry the focus went on to has its whole text selected, so
// that what the clerk types there replaces it.
#include "demo_windows.h"
#include "user_input.h"


#include <kopa/rt/picture.h>
#include <kopa/rt/window.h>

#include <QComboBox>
#include <QLineEdit>

#include <set>

namespace {

using namespace kopa;

class RetypeEveryForm : public desk::DemoOnScreenTest {
protected:
  static bool isForm(const std::string& procedure) { return procedure.find(":Frm") != std::string::npos; }

  // The editable text the user types over in `w`: an entry's, a combo's entry's; else nullptr.
  static QLineEdit* typedText(QWidget* w) {
    auto* e = qobject_cast<QLineEdit*>(w);
    if (!e)
      if (auto* c = qobject_cast<QComboBox*>(w)) e = c->lineEdit();
    return e && e->isVisible() && e->isEnabled() && !e->isReadOnly() ? e : nullptr;
  }

  // Closes what was opened over `w` (a lookup's list, a list's form) by its close box; false
  // when `w` went too. The window below is the one the clerk goes on in.
  bool backTo(Window* w) {
    for (int attempt = 0; attempt < 5 && driver->top() && driver->top() != w; ++attempt) {
      driver->topView()->close();
      driver->settle();
    }
    if (driver->top() != w) return false;
    desk::user::activate(driver->topView());
    return true;
  }

  // Each shown entry of the form's tab in front, left as the clerk leaves it.
  void leaveEachEntry(const std::string& where) {
    Window* form = driver->top();
    std::vector<int> entries;
    for (int n = 1; n <= form->count(); ++n)
      if (form->control(n).kind() == ControlKind::Entry && typedText(driver->widget(form->control(n).name())))
        entries.push_back(n);
    for (int n : entries) {
      Control& c = form->control(n);
      auto* entry = typedText(driver->widget(c.name()));
      if (!entry) continue;  // a rule hid it meanwhile
      const size_t messages = driver->messages().size();
      desk::user::click(entry);
      if (c.picture().kind == Picture::Kind::Number) {
        desk::user::selectAll(entry);
        desk::user::type(entry, entry->text() == "1" ? "2" : "1");
        desk::user::key(entry, Qt::Key_Tab);
      } else {
        desk::user::key(entry, Qt::Key_Return);
      }
      driver->settle();
      if (driver->top() != form || driver->messages().size() != messages) {
        if (!backTo(form)) return;
        continue;  // a lookup or a refusal took the focus elsewhere
      }
      QLineEdit* reached = typedText(driver->topView()->focusWidget());
      if (!reached || reached->text().isEmpty()) continue;
      QWidget* control = reached;
      while (control && !control->objectName().startsWith('?')) control = control->parentWidget();
      const std::string pair = where + " " + c.name() + " -> " + (control ? control->objectName().toStdString() : "?");
      EXPECT_EQ(reached->selectedText().toStdString(), reached->text().toStdString()) << pair;
      ++checked;
    }
  }

  void walkForm(const std::string& where) {
    if (!driver->top() || !isForm(driver->top()->procedure) || !walked.insert(where).second) return;
    desk::onEveryTab(*driver, [&](int, int tab) { leaveEachEntry(tab ? where + " tab " + std::to_string(tab) : where); });
  }

  std::set<std::string> walked;
  int checked = 0;
};

TEST_F(RetypeEveryForm, TheEntryReachedAfterLeavingAnotherIsSelectedWhole) {
  for (const kopa2::testing::Opening& o : kopa2::testing::demoOpenings()) {
    SCOPED_TRACE(o.name);
    driver->start([o] { o.run(); });
    if (!driver->top()) continue;  // a window that needs what its caller leaves
    walkForm(o.name + " (nuevo)");
    // The form of each list's first row, opened to change it.
    Window* list = driver->top();
    if (list && !isForm(list->procedure)) {
      for (int n = 1; n <= list->count(); ++n) {
        Control& c = list->control(n);
        if (c.kind() != ControlKind::Button || !sameTextNoCase(c.name().substr(0, 7), "?Change") || !list->usable(n))
          continue;
        driver->press(c.name());
        if (driver->top() != list) walkForm(driver->top()->procedure + " (cambio)");
        if (!backTo(list)) break;
      }
    }
    for (int attempt = 0; attempt < 5 && driver->top(); ++attempt) driver->close();
    ASSERT_EQ(driver->top(), nullptr) << o.name << " did not close";
  }
  EXPECT_GT(checked, 40);  // the module's forms were reached
}

}  // namespace
