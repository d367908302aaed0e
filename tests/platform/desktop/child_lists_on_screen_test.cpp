// Every window with a list below another one, on screen over the demo data, with real keys and
// clicks: the lower list shows the rows of the upper list's highlighted row however the clerk
// moved there (the Down key, a click, the code typed into the upper list's locator, the
// agreement's own concept search), the same rows a click on that row shows.
#include "on_screen_fixture.h"
#include "user_input.h"

#include <demo_openings.h>

#include <kopa/cl/browse.h>
#include <kopa/cl/locators.h>
#include <kopa/rt/window.h>

#include <map>

namespace {

using namespace kopa;
using Shown = std::vector<QStringList>;

Shown shownRows(QTreeWidget* list) {
  Shown out;
  for (int r = 0; r < list->topLevelItemCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < list->columnCount(); ++c) cells << list->topLevelItem(r)->text(c);
    out.push_back(cells);
  }
  return out;
}

QStringList highlightedRow(QTreeWidget* list) {
  QStringList cells;
  if (QTreeWidgetItem* item = list->currentItem())
    for (int c = 0; c < list->columnCount(); ++c) cells << item->text(c);
  return cells;
}

class ChildListsOnScreen : public desk::DemoOnScreenTest {
protected:
  QTreeWidget* tree(int control) {
    return qobject_cast<QTreeWidget*>(driver->widget(driver->top()->control(control).name()));
  }
  void checkChild(const std::string& where, BrowseClass& parent, BrowseClass& child);
  int checked = 0;
};

void ChildListsOnScreen::checkChild(const std::string& where, BrowseClass& parent, BrowseClass& child) {
  QTreeWidget* upper = tree(parent.listControl());
  QTreeWidget* lower = tree(child.listControl());
  if (!upper || !lower || !upper->isVisible() || upper->topLevelItemCount() < 2) return;
  std::map<QStringList, Shown> clicked;
  for (int r = upper->topLevelItemCount(); r >= 1; --r) {
    desk::user::clickRow(upper, r);
    driver->settle();
    clicked[highlightedRow(upper)] = shownRows(lower);
  }
  auto expectFollowed = [&](const std::string& how) {
    auto it = clicked.find(highlightedRow(upper));
    ASSERT_NE(it, clicked.end()) << where << ", " << how << ": the upper list left its page";
    EXPECT_EQ(shownRows(lower), it->second) << where << ", " << how;
  };
  desk::user::key(driver->topView(), Qt::Key_Down);  // from the first row, the focus on the list
  driver->settle();
  expectFollowed("the Down key");
  LocatorClass* locator = parent.locator();
  if (locator && locator->control()) {
    const std::string entry = driver->top()->control(locator->control()).name();
    QWidget* field = driver->widget(entry);
    if (field && field->isVisible()) {
      std::string first = highlightedRow(upper).isEmpty() ? "" : clicked.begin()->first.first().toStdString();
      driver->type(entry, first);  // key by key
      expectFollowed("the locator " + entry);
    }
  }
  ++checked;
}

TEST_F(ChildListsOnScreen, EveryLowerListFollowsTheUpperListsHighlightedRowHoweverItMoves) {
  for (const kopa2::testing::Opening& o : kopa2::testing::demoOpenings()) {
    SCOPED_TRACE(o.name);
    driver->start([o] { o.run(); });
    if (!driver->top()) continue;
    Window& w = *driver->top();
    for (int n = 1; n <= w.count(); ++n) {
      auto* child = dynamic_cast<BrowseClass*>(w.control(n).list);
      if (!child) continue;
      for (BrowseClass* parent : child->parentLists()) checkChild(o.name + " " + w.control(n).name(), *parent, *child);
    }
    for (int attempt = 0; attempt < 3 && driver->top(); ++attempt) driver->close();
  }
  EXPECT_GT(checked, 10);
}

// The agreement's concepts found by the code typed into their own entry: the variables below
// are the concept's, through a change of tab too.
TEST_F(ChildListsOnScreen, TheAgreementsVariablesFollowAConceptFoundByItsCode) {
  open("KOPA2:SLCCPTVCNV", SelectRequest, [] {
    SqlCursor rows;
    if (rows.open("SELECT * FROM CNV WHERE CONVENIO = 'EPS-SURA'")) rows.next(buffer("CNV"));
    rows.close();
  });
  ASSERT_EQ(procedure(), "Kopa2:SlcCPTVcnv");
  auto* concepts = qobject_cast<QTreeWidget*>(driver->widget("?BROWSE:1"));
  auto* variables = qobject_cast<QTreeWidget*>(driver->widget("?LIST"));
  ASSERT_GE(concepts->topLevelItemCount(), 2);
  desk::user::clickRow(concepts, 2);
  driver->settle();
  const Shown second = shownRows(variables);
  const QString secondCode = concepts->topLevelItem(1)->text(0);
  desk::user::clickRow(concepts, 1);
  driver->settle();
  ASSERT_NE(shownRows(variables), second);
  driver->type("?CPTV:CPTCNV", secondCode.toStdString());
  EXPECT_EQ(highlightedRow(concepts).value(0), secondCode);
  EXPECT_EQ(shownRows(variables), second);
  desk::user::key(driver->topView(), Qt::Key_PageDown, Qt::ControlModifier);
  driver->settle();
  EXPECT_EQ(shownRows(variables), second);
}

}  // namespace
