// A check box of a new row stores the value it shows: every check box of every form opened to
// insert over the demo data shows unticked what its field holds unticked, and one left untouched
// on screen is stored unticked, never blank.
#include "demo_windows.h"

#include <kopa/rt/window.h>

#include <QCheckBox>
#include <QTreeWidget>

#include <set>

namespace {

using namespace kopa;

class NewRowChecksOnScreen : public desk::DemoOnScreenTest {};

TEST_F(NewRowChecksOnScreen, EveryCheckBoxOfANewRowShowsWhatItsFieldHolds) {
  std::set<std::string> checked;
  desk::onEveryWindowsTabs(*driver, [&](const std::string& name, int, int) {
    Window* w = driver->top();
    if (name.find(":Frm") == std::string::npos || w->procedure != name) return;
    for (int n = 1; n <= w->count(); ++n) {
      Control& c = w->control(n);
      auto* box = c.kind() == ControlKind::Check ? qobject_cast<QCheckBox*>(driver->widget(c.name())) : nullptr;
      if (!box || !c.variable || !checked.insert(name + " " + c.name()).second) continue;
      std::string held;
      driver->onProcedureThread([&] { held = c.variable->clipped(); });
      EXPECT_EQ(held, box->isChecked() ? c.def().trueValue : c.def().falseValue) << name << " " << c.name();
    }
  });
  EXPECT_GT(checked.size(), 20u);
}

TEST_F(NewRowChecksOnScreen, ACheckBoxLeftUntouchedIsStoredUnticked) {
  open("KOPA2:BRWTCJ", 0, [] {
    kopa::SqlCursor rows;
    if (rows.open("SELECT * FROM CDJ WHERE CAJA = 'CJ02'")) rows.next(kopa::buffer("CDJ"));
  });
  ASSERT_EQ(procedure(), "Kopa2:BrwTCJ");
  driver->press("?Insert:2");
  ASSERT_EQ(procedure(), "Kopa2:FrmTCJ");
  EXPECT_FALSE(qobject_cast<QCheckBox*>(driver->widget("?TCJ:IND_CHG_FEC"))->isChecked());
  driver->type("?TCJ:TURNO", "T");
  driver->press("?OK");
  ASSERT_EQ(procedure(), "Kopa2:BrwTCJ") << driver->lastMessage();
  EXPECT_EQ(rows("SELECT IND_CHG_FEC FROM TCJ WHERE CAJA = 'CJ02' AND TURNO = 'T'"),
            (std::vector<std::vector<std::string>>{{"0"}}));
}

}  // namespace
