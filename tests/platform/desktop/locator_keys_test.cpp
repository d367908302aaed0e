// Every browse and selection list on screen: digits and letters typed key by key into an entry
// (a tab's locator, a search field) all stay in it, whatever keys the window's lists act on.
#include "on_screen_fixture.h"
#include "user_input.h"

#include <kopa/rt/window.h>

#include <QLineEdit>

namespace {

using namespace kopa;

class LocatorKeys : public desk::OnScreenTest {};

bool isList(const ProcedureInfo& p) {
  std::string kind = p.name.substr(p.name.find(':') + 1, 3);
  return kind == "Brw" || kind == "Slc" || kind == "Win";
}

TEST_F(LocatorKeys, EveryKeyTypedIntoAListWindowsEntryStaysInIt) {
  const std::string typed = "07t5";
  int entries = 0;
  for (const ProcedureInfo* p : registeredProcedures()) {
    if (!p->body || !isList(*p)) continue;
    open(p->exported);
    Window* w = driver->top();
    if (!w) continue;  // a list that asks for what its caller leaves, and closes without it
    for (int n = 1; n <= w->count(); ++n) {
      Control& c = w->control(n);
      if (c.kind() != ControlKind::Entry || !w->usable(n) || c.readOnly) continue;
      if (c.picture().kind != Picture::Kind::Text || c.picture().width < static_cast<int>(typed.size())) continue;
      auto* entry = qobject_cast<QLineEdit*>(driver->widget(c.name()));
      ASSERT_NE(entry, nullptr) << p->exported << " " << c.name();
      desk::user::click(entry);
      desk::user::selectAll(entry);
      desk::user::type(entry, typed);
      QString expected = QString::fromStdString(typed);
      if (c.def().attrs & AttrUpper) expected = expected.toUpper();
      if (c.def().attrs & AttrCaps) expected[0] = expected[0].toUpper();
      EXPECT_EQ(entry->text(), expected) << p->exported << " " << c.name();
      ++entries;
      desk::user::key(entry, Qt::Key_Tab);
      driver->settle();
      if (driver->top() != w) break;  // the entry opened a lookup: enough of this window
    }
    for (int closes = 0; driver->top() && closes < 5; ++closes) driver->close();
    ASSERT_EQ(driver->top(), nullptr) << p->exported;
  }
  EXPECT_GT(entries, 20);  // the locators of the module's lists were reached
}

}  // namespace
