// A value refused leaves every kind of control with what it held before it was typed, on both
// displays: never blank, never half of what was typed. (The desktop's refused entry keeps what the
// person typed there to be mended; the script driver draws the window again, as it left it.)
#include "desk_window.h"

#include <kopa/desktop/desktop_driver.h>
#include <kopa/rt/scripted_display.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace desk;

namespace {

struct Case {
  int tab;
  const char* control;
  std::string accepted;  // typed first, and taken
  std::string refused;   // then set whole, and refused
  const char* variable;
  std::string held;      // what the field holds, and the control shows, afterwards
  std::string shown;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {1, "?Code", "ab", "abcdefg", "LOC:CODE", "Ab", "Ab"},  // wider than its picture
      {1, "?Amount", "12.5", "12,5", "LOC:AMOUNT", "12.5", "12.50"},
      {2, "?Kind", "Fijo", "X", "LOC:KIND", "F", "Fijo"},  // no such item
      {2, "?Where", "CxC", std::string(25, 'w'), "LOC:WHERE", "CxC", "CxC"},
      {2, "?Priority", "12", "2,5", "LOC:PRIORITY", "12", "12"},
      {2, "?Notes", "nota", std::string(210, 'n'), "LOC:NOTES", "nota", "nota"},
  };
  return all;
}

// Each case on `ui`; `widgetText` reads what the desktop's widget shows ("" where there is none).
template <class UI>
void play(UI& ui, const std::function<std::string(const std::string&)>& widgetText) {
  Seen seen;
  PagedRows rows({});
  ui.start([&] { runDeskWindow(seen, rows); });
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.control);
    ui.tab("?Sheet", c.tab);
    ui.type(c.control, c.accepted);
    const size_t messages = ui.messages().size();
    setWhole(ui, c.control, c.refused);
    EXPECT_EQ(ui.messages().size(), messages + 1);
    EXPECT_EQ(seen.vars.at(c.variable).clipped(), c.held);
    EXPECT_EQ(ui.top()->find(c.control)->text, c.shown);
    const std::string onScreen = widgetText(c.control);
    if (!onScreen.empty()) {
      EXPECT_EQ(onScreen, c.shown);
    }
  }
  ui.close();
}

TEST(RefusalKeeps, ARefusedValueLeavesEachControlWithWhatItHeld) {
  kopa::ScriptedDisplay scripted;
  play(scripted, [](const std::string&) { return std::string(); });
  kopa::desktop::DesktopDriver desktop;
  play(desktop, [&](const std::string& name) -> std::string {
    QWidget* w = desktop.widget(name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText().toStdString();
    if (auto* s = qobject_cast<QDoubleSpinBox*>(w)) return s->text().toStdString();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText().toStdString();
    return "";
  });
}

}  // namespace
