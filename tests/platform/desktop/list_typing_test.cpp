// What a clerk types on a list goes to its locator, which seeks it in the database: never a search
// of the rows the list happens to hold. On a long list the code typed is the row highlighted, and
// the button pressed next acts on it; on every list of the module a key typed there finds its row.
#include "on_screen_fixture.h"
#include "user_input.h"

#include <demo_openings.h>
#include <demo_rows.h>

#include <kopa/cl/browse.h>
#include <kopa/rt/picture.h>
#include <kopa/rt/window.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>

namespace {

using namespace kopa;

class ListTyping : public desk::OnScreenTest {
protected:
  static std::string code(int i) {
    char c[16];
    std::snprintf(c, sizeof c, "T%04d", i);
    return c;
  }
  QTreeWidget* tree(const std::string& name) { return qobject_cast<QTreeWidget*>(driver->widget(name)); }
  static std::string highlighted(QTreeWidget* list) {
    return list->currentItem() ? list->currentItem()->text(0).toStdString() : "";
  }

  // What a list's locator searches, read on the procedure's thread: the searched field of the
  // highlighted row and of the lowest row of the page that the locator can reach from it (the key
  // fields before the searched one are the highlighted row's), each as the locator's entry shows
  // it (for a locator of the keys themselves, as the list holds it).
  struct Locating {
    bool locator = false;
    int entry = 0;
    std::string highlighted, typed;
  };
  Locating locating(BrowseClass& browse) {
    Locating out;
    driver->onProcedureThread([&] {
      LocatorClass* l = browse.locator();
      if (!l || !browse.current()) return;
      out.locator = true;
      out.entry = l->control();
      Record& buffer = browse.tableBuffer();
      size_t searched = 0;
      while (searched < buffer.size() && &buffer[searched] != &l->keyField()) ++searched;
      std::vector<int> fixed;  // the order's key fields before the searched one, not ranged
      if (const KeyDecl* k = browse.orderKey())
        for (int f : k->fields) {
          if (f == static_cast<int>(searched)) break;
          bool ranged = false;
          for (const auto& r : browse.rangeValues()) ranged = ranged || r.first == f;
          if (!ranged) fixed.push_back(f);
        }
      std::string picture = out.entry ? browse.manager().window()->control(out.entry).def().picture : "";
      auto shown = [&](const Record& row) {
        std::string s = picture.empty() ? row[searched].clipped() : formatValue(row[searched], picture);
        return s.substr(std::min(s.find_first_not_of(' '), s.size()));
      };
      const Record& at = browse.record(static_cast<size_t>(browse.current() - 1));
      out.highlighted = shown(at);
      for (size_t r = browse.rows(); r-- > static_cast<size_t>(browse.current()) && out.typed.empty();) {
        bool reachable = true;
        for (int f : fixed) reachable = reachable && browse.record(r)[static_cast<size_t>(f)] == at[static_cast<size_t>(f)];
        if (reachable) out.typed = shown(browse.record(r));
      }
    });
    return out;
  }
};

TEST_F(ListTyping, ACodeTypedOnALongListIsFoundInTheDatabase) {
  for (int i = 1; i <= 300; ++i) addTransaction(code(i), "Desc " + code(i).substr(1));
  open("KOPA2:BRWTRF");
  QTreeWidget* list = tree("?Browse:1");
  ASSERT_NE(list, nullptr);
  ASSERT_LT(list->topLevelItemCount(), 150);  // a page, far from the rows typed for
  struct Case {
    int tab;
    const char* locator;
    std::string typed;
    std::string found;
  } cases[] = {
      {1, "?TRF:TRANSACCION", code(150), code(150)},
      {1, "?TRF:TRANSACCION", code(2), code(2)},  // typed after a pause: a search of its own
      {2, "?TRF:DESCRIPCION", "Desc 0299", code(299)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    driver->tab("?CurrentTab", c.tab);
    desk::user::clickRow(list, 1);
    driver->settle();
    desk::user::type(list, c.typed);
    driver->settle();
    EXPECT_EQ(highlighted(list), c.found);
    EXPECT_EQ(qobject_cast<QLineEdit*>(driver->widget(c.locator))->text().toStdString(), c.typed);
    EXPECT_EQ(QApplication::focusWidget(), list);
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
  }
  // The button pressed next acts on the row found.
  driver->tab("?CurrentTab", 1);
  desk::user::clickRow(list, 1);
  desk::user::type(list, code(150));
  desk::user::accelerator(list->window(), Qt::Key_M);  // "Ca&mbiar"
  driver->settle();
  ASSERT_EQ(procedure(), "Kopa2:FrmTRF");
  EXPECT_EQ(qobject_cast<QLineEdit*>(driver->widget("?TRF:TRANSACCION"))->text().toStdString(), code(150));
  EXPECT_TRUE(driver->messages().empty()) << driver->lastMessage();
}

// Every list of every list window over the demo data: the key of a row further down the page
// (within what the row highlighted fixes of the order's key), typed on the list as the locator
// shows it (the whole of it for a locator entry, its first letter for a locator of the keys
// themselves), highlights that row; a list without a locator moves for no key.
TEST_F(ListTyping, OnEveryListATypedKeyFindsItsRow) {
  for (const auto& refused : kopa2::host::addDemoRows("01")) ADD_FAILURE() << refused;
  int found = 0;
  for (const kopa2::testing::Opening& o : kopa2::testing::demoOpenings()) {
    if (o.name.find(":Frm") != std::string::npos) continue;
    SCOPED_TRACE(o.name);
    driver->start([o] { o.run(); });
    Window* w = driver->top();
    for (int n = 1; w && n <= w->count(); ++n) {
      Control& c = w->control(n);
      auto* list = tree(c.name());
      auto* browse = dynamic_cast<BrowseClass*>(c.list);
      if (c.kind() != ControlKind::List || !browse || !list || !list->isVisible() || list->topLevelItemCount() < 2) continue;
      const std::string where = o.name + " " + c.name();
      desk::user::clickRow(list, 1);
      driver->settle();
      Locating target = locating(*browse);
      if (!target.locator) {
        const std::string before = highlighted(list);
        desk::user::type(list, list->topLevelItem(list->topLevelItemCount() - 1)->text(0).left(1).toStdString());
        driver->settle();
        EXPECT_EQ(highlighted(list), before) << where << ": moved with no locator";
        continue;
      }
      if (target.typed.empty()) continue;  // no row further down to find
      auto* locator = target.entry ? qobject_cast<QLineEdit*>(driver->widget(w->control(target.entry).name())) : nullptr;
      if (target.entry && (!locator || !locator->isVisible())) continue;  // on a tab not shown
      const std::string typed = target.entry ? target.typed : target.typed.substr(0, 1);
      const size_t messages = driver->messages().size();
      desk::user::type(list, typed);
      driver->settle();
      EXPECT_EQ(driver->messages().size(), messages) << where << ": " << driver->lastMessage();
      if (locator) {
        EXPECT_EQ(locator->text().toStdString(), typed) << where;
      }
      const std::string now = locating(*browse).highlighted;
      EXPECT_EQ(now.substr(0, typed.size()), typed) << where << ": typed " << typed << ", highlighted " << now;
      ++found;
    }
    for (int attempt = 0; attempt < 5 && driver->top(); ++attempt) driver->close();
    ASSERT_EQ(driver->top(), nullptr) << o.name << " did not close";
  }
  EXPECT_GT(found, 20);  // the module's lists were reached
}

}  // namespace
