// Every window with a sheet of several tabs, over the demo data: Ctrl+PgDn and Ctrl+Tab show the
// next tab, Ctrl+PgUp and Ctrl+Shift+Tab the one before, from each kind of control (an entry, a
// drop list, a check box, a text box, a list...), and no key changes a value or a row.
#include "on_screen_fixture.h"
#include "user_input.h"

#include <demo_openings.h>

#include <kopa/rt/window.h>

#include <QTabWidget>

#include <map>
#include <set>

namespace {

using namespace kopa;

// What the window holds: each control's text and choice, and each list's highlighted row.
std::vector<std::string> values(Window& w) {
  std::vector<std::string> out;
  for (int n = 1; n <= w.count(); ++n) {
    Control& c = w.control(n);
    if (c.kind() == ControlKind::Sheet || c.kind() == ControlKind::Tab) continue;
    std::string v = c.name() + "=" + c.text + "/" + std::to_string(c.selected);
    if (c.list && c.list->selectedRow()) {
      for (const auto& cell : c.list->cells(static_cast<size_t>(c.list->selectedRow() - 1))) v += "|" + cell;
    }
    out.push_back(v);
  }
  return out;
}

bool takesFocus(const QWidget* w) { return w && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus); }

class TabKeys : public desk::DemoOnScreenTest {
protected:
  QTabWidget* sheetWithTabs(std::string& name) {
    const WindowDef& def = driver->top()->definition();
    for (const ControlDef& c : def.controls) {
      auto* sheet = qobject_cast<QTabWidget*>(driver->widget(c.name));
      int usable = 0;
      for (int i = 0; sheet && i < sheet->count(); ++i) usable += sheet->isTabVisible(i) && sheet->isTabEnabled(i);
      if (sheet && sheet->isVisible() && usable > 1) {
        name = c.name;
        return sheet;
      }
    }
    return nullptr;
  }
  int next(QTabWidget* sheet, int from, int step) {
    int i = from;
    do i = (i + step + sheet->count()) % sheet->count();
    while (!sheet->isTabVisible(i) || !sheet->isTabEnabled(i));
    return i;
  }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    desk::user::key(driver->topView(), key, modifiers);
    driver->settle();
  }
  void focus(QWidget* w) {
    desk::user::activate(w);
    w->setFocus(Qt::TabFocusReason);
  }
  int checked = 0;
};

TEST_F(TabKeys, TheTabKeysChangeTheTabFromEveryKindOfControlAndNoValue) {
  for (const kopa2::testing::Opening& o : kopa2::testing::demoOpenings()) {
    SCOPED_TRACE(o.name);
    driver->start([o] { o.run(); });
    if (!driver->top()) continue;
    std::string sheetName;
    QTabWidget* sheet = sheetWithTabs(sheetName);
    const WindowDef& def = driver->top()->definition();
    // The first control of each kind on each tab, and the lists outside the sheet.
    std::set<std::pair<int, ControlKind>> kinds;
    for (int n = 1; sheet && n <= static_cast<int>(def.controls.size()); ++n) {
      const ControlDef& c = def.controls[static_cast<size_t>(n - 1)];
      QWidget* w = driver->widget(c.name);
      if (!w || c.kind == ControlKind::Sheet || c.kind == ControlKind::Tab || c.kind == ControlKind::Button) continue;
      int page = -1;
      for (int i = 0; i < sheet->count(); ++i)
        if (sheet->widget(i)->isAncestorOf(w)) page = i;
      if (page < 0 && c.kind != ControlKind::List) continue;
      if (!kinds.insert({page, c.kind}).second) continue;
      if (page >= 0) driver->tab(sheetName, page + 1);
      if (!takesFocus(w)) continue;
      const std::string where = c.name + " on tab " + std::to_string(page + 1);
      const int from = sheet->currentIndex();
      const auto before = values(*driver->top());
      focus(w);
      press(Qt::Key_PageDown, Qt::ControlModifier);
      EXPECT_EQ(sheet->currentIndex(), next(sheet, from, 1)) << where << ": Ctrl+PgDn";
      EXPECT_EQ(driver->top()->control(driver->top()->number(sheetName)).selected, sheet->currentIndex() + 1) << where;
      press(Qt::Key_PageUp, Qt::ControlModifier);
      EXPECT_EQ(sheet->currentIndex(), from) << where << ": Ctrl+PgUp";
      focus(w);
      press(Qt::Key_Tab, Qt::ControlModifier);
      EXPECT_EQ(sheet->currentIndex(), next(sheet, from, 1)) << where << ": Ctrl+Tab";
      press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
      EXPECT_EQ(sheet->currentIndex(), from) << where << ": Ctrl+Shift+Tab";
      EXPECT_EQ(values(*driver->top()), before) << where << ": a value changed";
      ++checked;
    }
    for (int attempt = 0; attempt < 3 && driver->top(); ++attempt) driver->close();
    ASSERT_EQ(driver->top(), nullptr) << o.name << " did not close";
  }
  EXPECT_GT(checked, 50);
}

}  // namespace
