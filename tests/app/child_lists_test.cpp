// Every window with a list below another one, over the demo data: the lower list shows the rows
// of the upper list's highlighted row however the highlight got there (a key, a click, the
// upper list's locator), the same rows a click on that row shows.
#include <demo_openings.h>
#include <demo_rows.h>
#include <procedure_test.h>

#include <kopa/cl/browse.h>
#include <kopa/cl/locators.h>
#include <kopa/rt/window.h>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace kopa;
using Rows = std::vector<std::vector<std::string>>;

Rows rowsOf(BrowseClass& list) {
  Rows out;
  for (size_t r = 0; r < list.rows(); ++r) out.push_back(list.cells(r));
  return out;
}

class ChildLists : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    for (const auto& refused : kopa2::host::addDemoRows("01")) ADD_FAILURE() << refused;
  }
  // The parent's highlighted row as it shows.
  std::vector<std::string> parentRow(BrowseClass& parent) {
    return parent.current() ? parent.cells(static_cast<size_t>(parent.current() - 1)) : std::vector<std::string>{};
  }
  // The text its locator finds row `row` by.
  std::string locatorText(BrowseClass& parent, int row) {
    std::string text;
    onThread([&] {
      Record& buf = parent.tableBuffer();
      for (size_t i = 0; i < buf.size(); ++i)
        if (&buf[i] == &parent.locator()->keyField())
          text = parent.record(static_cast<size_t>(row - 1))[i].clipped();
    });
    return text;
  }
  void checkChild(const std::string& where, BrowseClass& parent, BrowseClass& child);
  int followed = 0;  // the lower lists whose rows differ from one upper row to another
};

void ChildLists::checkChild(const std::string& where, BrowseClass& parent, BrowseClass& child) {
  const Control& upper = top().control(parent.listControl());
  showTabOf(upper);
  showTabOf(top().control(child.listControl()));
  const int count = static_cast<int>(parent.rows());
  if (count < 2) return;
  // What a click on each row shows below.
  std::map<std::vector<std::string>, Rows> clicked;
  for (int r = count; r >= 1; --r) {
    ui->row(upper.name(), r);
    clicked[parentRow(parent)] = rowsOf(child);
  }
  if (clicked.begin()->second != clicked.rbegin()->second) ++followed;
  auto expectFollowed = [&](const std::string& how) {
    auto it = clicked.find(parentRow(parent));
    ASSERT_NE(it, clicked.end()) << where << ", " << how << ": the upper list left its page";
    EXPECT_EQ(rowsOf(child), it->second) << where << ", " << how;
  };
  ui->scroll(upper.name(), EventKind::ScrollDown);  // from the first row: the second
  expectFollowed("a key down");
  LocatorClass* locator = parent.locator();
  if (locator && locator->control()) {
    const std::string first = locatorText(parent, 1);
    showTabOf(top().control(locator->control()));
    ui->type(top().control(locator->control()).name(), first);
    expectFollowed("its locator, \"" + first + "\"");
  }
}

TEST_F(ChildLists, EveryLowerListFollowsTheUpperListsHighlightedRowHoweverItMoves) {
  for (const kopa2::testing::Opening& o : kopa2::testing::demoOpenings()) {
    SCOPED_TRACE(o.name);
    ui->start([o] { o.run(); });
    if (!ui->top()) continue;  // opens no window over the demo data
    Window& w = top();
    for (int n = 1; n <= w.count(); ++n) {
      auto* child = dynamic_cast<BrowseClass*>(w.control(n).list);
      if (!child) continue;
      for (BrowseClass* parent : child->parentLists())
        checkChild(o.name + " " + w.control(n).name(), *parent, *child);
    }
    for (int attempt = 0; attempt < 3 && ui->top(); ++attempt) ui->close();
    ASSERT_EQ(ui->top(), nullptr) << o.name << " did not close";
    ui->clearMessages();
  }
  EXPECT_GE(followed, 5) << "too few lower lists change with the upper row to tell anything";
}

}  // namespace
