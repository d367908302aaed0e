// The demo data through the windows, as a newcomer tries it: every window opens on it, each main
// list shows its rows, and each row of each list opens in its change form, which takes it back
// untouched with no refusal.
#include <demo_openings.h>
#include <demo_rows.h>
#include <procedure_test.h>

#include <kopa/cl/browse.h>
#include <kopa/rt/window.h>

#include <gtest/gtest.h>


namespace {

using namespace kopa;

// The icon alone decides: a message with any other icon, such as a plain question, does not count
// against the window.
bool refusal(const ShownMessage& m) {
  return m.request.icon == MessageIcon::Exclamation || m.request.icon == MessageIcon::Hand;
}

class DemoWindows : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    for (const auto& refused : kopa2::host::addDemoRows("01")) ADD_FAILURE() << refused;
  }
  // Clears the messages after checking them, so each call judges only what was shown since the
  // last clearing and a failure names the right step.
  void expectNoRefusal(const std::string& where) {
    for (const ShownMessage& m : ui->messages())
      EXPECT_FALSE(refusal(m)) << where << ": \"" << m.request.text << "\"";
    ui->clearMessages();
  }
  void changeEveryRow(const std::string& window, const Control& list, BrowseClass& browse);
};

// Each row of the list in its change form, taken back with OK untouched.
void DemoWindows::changeEveryRow(const std::string& window, const Control& list, BrowseClass& browse) {
  // Kept to tell by pointer whether a form opened on top of the list and whether it has gone
  // again.
  Window* browseWindow = ui->top();
  const size_t count = browse.rows();
  for (size_t r = 1; r <= count; ++r) {
    const std::string where = window + " " + list.name() + " row " + std::to_string(r);
    showTabOf(list);
    ui->row(list.name(), static_cast<int>(r));
    // Looked up after the row is selected, because the button's state is read for that row.
    const Control& change = top().control(browse.CHANGECONTROL);
    if (change.hidden || change.disabled) continue;  // not offered for this row
    ui->press(change.name());
    expectNoRefusal(where + ", change");
    Window* form = ui->top();
    // A fatal failure leaves only this function; the caller still goes on to its next list.
    ASSERT_NE(form, browseWindow) << where << ": no form opened";
    if (!form->find("?OK")) {
      ADD_FAILURE() << where << ": the form has no ?OK";
    } else {
      ui->press("?OK");
      expectNoRefusal(where + ", OK");
      EXPECT_EQ(ui->top(), browseWindow) << where << ": OK left " << (ui->top() ? ui->top()->definition().id : "no window") << " open";
    }
    // Gets back to the list when OK was missing or did not close the form, so the next row can be
    // tried; three attempts at most, so a form that stays open cannot loop forever.
    for (int attempt = 0; attempt < 3 && ui->top() != browseWindow; ++attempt) ui->close();
    ASSERT_EQ(ui->top(), browseWindow) << where << ": the form did not close";
    ui->clearMessages();
  }
}

TEST_F(DemoWindows, EveryListShowsTheDemoRowsAndEachRowsFormTakesItBackUntouched) {
  for (const kopa2::testing::Opening& o : kopa2::testing::demoOpenings()) {
    SCOPED_TRACE(o.name);
    ui->start([o] { o.run(); });
    ASSERT_NE(ui->top(), nullptr) << o.name << " opened no window: " << ui->lastMessage();
    expectNoRefusal(o.name + ", opening");
    Window& w = top();
    const WindowDef& def = w.definition();
    // Controls are numbered from 1, so number n is controls[n - 1] and 0 means there is none; the
    // first list then stands in.
    int main = controlNumber(def, "?Browse:1");
    std::vector<int> lists;
    for (int n = 1; n <= static_cast<int>(def.controls.size()); ++n)
      if (def.controls[static_cast<size_t>(n - 1)].kind == ControlKind::List) lists.push_back(n);
    if (!main && !lists.empty()) main = lists.front();
    if (main) {
      // A control with no list attached counts as 0 rows and fails too.
      EXPECT_GT(w.control(main).list ? w.control(main).list->rowCount() : 0, 0u) << o.name << " lists no demo row";
    }
    for (int n : lists) {
      // The cast gives null for a list that no BrowseClass drives; such lists are skipped, as are
      // those without a change button.
      auto* browse = dynamic_cast<BrowseClass*>(w.control(n).list);
      if (!browse || !browse->CHANGECONTROL) continue;
      changeEveryRow(o.name, w.control(n), *browse);
    }
    for (int attempt = 0; attempt < 3 && ui->top(); ++attempt) ui->close();
    // Ends the whole test, since the next opening would start over a leftover window.
    ASSERT_EQ(ui->top(), nullptr) << o.name << " did not close";
    ui->clearMessages();
  }
}

}  // namespace
