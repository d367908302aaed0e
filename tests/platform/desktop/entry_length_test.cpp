// An entry takes no more characters than its field holds, where the field is narrower than the
// entry's picture: keys typed beyond it are not taken, and of a text pasted what fits is kept, so
// nothing typed is refused on leaving. Every entry of every window over the demo data, each tab
// of each sheet, typed key by key and pasted.
#include "demo_windows.h"
#include "user_input.h"


#include <kopa/rt/picture.h>
#include <kopa/rt/window.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <set>

namespace {

using namespace kopa;

class EntryLength : public desk::DemoOnScreenTest {
protected:
  // The shown, editable entries of the top window whose text field is narrower than their
  // picture: each typed full, checked and put back as it was, so that leaving it sends nothing.
  void typeIntoNarrowFields(const std::string& procedure) {
    Window* w = driver->top();
    for (int n = 1; n <= w->count(); ++n) {
      Control& c = w->control(n);
      if (c.kind() != ControlKind::Entry || !c.variable || !c.variable->traits().isText()) continue;
      const Picture p = c.picture();
      const int capacity = c.variable->traits().capacity();
      if (p.kind != Picture::Kind::Text || capacity <= 0 || capacity >= p.width) continue;
      auto* entry = qobject_cast<QLineEdit*>(driver->widget(c.name()));
      if (!entry || !entry->isVisible() || !entry->isEnabled() || entry->isReadOnly()) continue;
      const std::string where = procedure + " " + c.name();
      if (!checked.insert(where).second) continue;
      const QString before = entry->text();
      const size_t messages = driver->messages().size();
      desk::user::click(entry);
      desk::user::selectAll(entry);
      desk::user::type(entry, std::string(static_cast<size_t>(p.width), '7'));
      EXPECT_EQ(entry->text().toStdString(), std::string(static_cast<size_t>(capacity), '7'))
          << where << ": " << c.def().picture << " into " << capacity << " characters";
      QApplication::clipboard()->setText(QString(p.width, QLatin1Char('8')));
      desk::user::selectAll(entry);
      desk::user::key(entry, Qt::Key_V, Qt::ControlModifier);
      EXPECT_EQ(entry->text().toStdString(), std::string(static_cast<size_t>(capacity), '8')) << where << " pasted";
      desk::user::selectAll(entry);
      if (before.isEmpty()) desk::user::key(entry, Qt::Key_Backspace);
      else desk::user::type(entry, before.toStdString());
      driver->settle();
      EXPECT_EQ(driver->messages().size(), messages) << where << ": " << driver->lastMessage();
    }
  }

  std::set<std::string> checked;
};

TEST_F(EntryLength, NoEntryTakesMoreCharactersThanItsFieldHolds) {
  desk::onEveryWindowsTabs(*driver, [&](const std::string& name, int, int) { typeIntoNarrowFields(name); });
  EXPECT_FALSE(checked.empty());  // the module has such entries: they were reached
}

}  // namespace
