// An entry that takes no typing looks it, with the window's own background, and says so when a
// key is typed into it: what was typed shows nowhere and changes nothing. Every read-only entry of
// every window over the demo data, on each tab; and the register-shift assignment, whose cashier
// entry takes no typing, refuses to be saved without a cashier.
#include "demo_windows.h"
#include "user_input.h"


#include <kopa/rt/window.h>

#include <QLineEdit>
#include <QToolTip>

#include <set>

namespace {

using namespace kopa;

// The colour an entry's text stands on, away from its frame and its text.
QColor background(QLineEdit* e) {
  QImage shot = e->grab().toImage();
  bool right = e->alignment() & Qt::AlignRight;
  return shot.pixelColor(right ? 6 : e->width() - 6, e->height() / 2);
}

class ReadOnlyEntries : public desk::DemoOnScreenTest {
protected:
  void checkReadOnlyEntries(const std::string& procedure) {
    Window* w = driver->top();
    for (int n = 1; n <= w->count(); ++n) {
      Control& c = w->control(n);
      auto* entry = c.kind() == ControlKind::Entry ? qobject_cast<QLineEdit*>(driver->widget(c.name())) : nullptr;
      if (!entry || !entry->isVisible() || !entry->isEnabled() || !entry->isReadOnly()) continue;
      const std::string where = procedure + " " + c.name();
      if (!checked.insert(where).second) continue;
      EXPECT_EQ(background(entry), entry->palette().color(QPalette::Window)) << where << ": looks editable";
      const QString before = entry->text();
      desk::user::click(entry);
      desk::user::type(entry, "x");
      EXPECT_EQ(entry->text(), before) << where;
      EXPECT_TRUE(QToolTip::isVisible()) << where << ": says nothing";
      EXPECT_TRUE(QToolTip::text().startsWith(QString::fromUtf8("En este campo no se escribe"))) << where;
      QToolTip::hideText();
    }
  }

  std::set<std::string> checked;
};

TEST_F(ReadOnlyEntries, LookReadOnlyAndSayNothingIsTypedThere) {
  desk::onEveryWindowsTabs(*driver, [&](const std::string& name, int, int) { checkReadOnlyEntries(name); });
  EXPECT_TRUE(checked.count("Kopa2:FrmUTJ ?UTJ:USUARIO"));  // the register shift's cashier
}

TEST_F(ReadOnlyEntries, TheCashierOfARegisterShiftIsPickedAndAnAssignmentWithoutOneIsRefused) {
  const auto assignments = [this] { return rows("SELECT CAJA, TURNO, USUARIO FROM UTJ ORDER BY USUARIO"); };
  const auto before = assignments();
  open("KOPA2:BRWTCJ", 0, [] {
    kopa::SqlCursor rows;
    if (rows.open("SELECT * FROM CDJ WHERE CAJA = 'CJ01'")) rows.next(kopa::buffer("CDJ"));
  });
  ASSERT_EQ(procedure(), "Kopa2:BrwTCJ");
  driver->row("?Browse:1", 1);
  driver->press("?Insert");
  ASSERT_EQ(procedure(), "Kopa2:FrmUTJ");
  auto* cashier = qobject_cast<QLineEdit*>(driver->widget("?UTJ:USUARIO"));
  desk::user::click(cashier);
  desk::user::type(cashier, "ana");
  EXPECT_EQ(cashier->text(), "");
  EXPECT_EQ(QToolTip::text(), QString::fromUtf8("En este campo no se escribe: su valor se elige con el botón \"...\"."));
  driver->press("?OK");
  ASSERT_EQ(procedure(), "Kopa2:FrmUTJ");
  EXPECT_EQ(driver->lastMessage(), "Debe dar un valor en Usuario.");
  EXPECT_EQ(assignments(), before);
  driver->press("?CallLookup:2");
  ASSERT_EQ(procedure(), "Kopa2:BrwUSJ");
  driver->row("?Browse:1", 1);
  driver->press("?Select");
  ASSERT_EQ(procedure(), "Kopa2:FrmUTJ");
  EXPECT_NE(cashier->text(), "");
  driver->press("?OK");
  EXPECT_EQ(procedure(), "Kopa2:BrwTCJ");
  EXPECT_EQ(assignments().size(), before.size() + 1);
}

}  // namespace
