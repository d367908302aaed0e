// What the user does on the widgets (real key and mouse events) reaches the procedure as the
// runtime's events, and what the procedure changes shows at its next wait.
#include "desk_fixture.h"
#include "user_input.h"

#include <kopa/data/globals.h>
#include <kopa/desktop/desktop_display.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>

using namespace desk;
using kopa::EventKind;

namespace user = desk::user;

// One press of ?Toggle makes all these changes in DeskWindow::TakeAccepted, and the widgets are
// read straight after it. The first line makes sure ?Name was visible, or finding it hidden would
// prove nothing.
TEST_F(DeskTest, ProcedureChangesShowAtItsNextWait) {
  ASSERT_FALSE(driver->widget("?Name")->isHidden());
  driver->press("?Toggle");
  EXPECT_TRUE(driver->widget("?Name")->isHidden());
  EXPECT_FALSE(driver->widget("?Code")->isEnabled());
  EXPECT_TRUE(driver->widget("?Amount")->property("required").toBool());
  EXPECT_FALSE(driver->widget("?Name")->property("required").toBool());
  EXPECT_TRUE(widget<QLineEdit>("?Secret")->isReadOnly());
  EXPECT_EQ(widget<QLabel>("?Code:Prompt")->text(), "Cambiado :");
  EXPECT_EQ(widget<QGroupBox>("?Bank")->title(), "Desembolsar de");
  // LOC:AMOUNT was set to 12.5; the picture @n-10.2 shows two decimals, and the trim drops any
  // padding around them.
  EXPECT_EQ(widget<QLabel>("?Display")->text().trimmed(), "12.50");
  // Qt counts tabs from 0, so index 1 is ?Tab:2, the page the procedure hid.
  EXPECT_FALSE(widget<QTabWidget>("?Sheet")->isTabVisible(1));
  QWidget* view = driver->topView();
  EXPECT_EQ(view->windowTitle(), QString::fromUtf8("Título cambiado"));
  auto* status = view->findChild<QStatusBar*>();
  ASSERT_NE(status, nullptr);
  auto zones = status->findChildren<QLabel*>();
  ASSERT_GE(zones.size(), 2);
  // The second label shows the window's status[1], which the procedure set.
  EXPECT_EQ(zones[1]->text(), "Insertando");
}

TEST_F(DeskTest, LeavingAChangedEntryAcceptsItAndLeavingItUnchangedDoesNot) {
  auto* name = widget<QLineEdit>("?Name");
  user::click(name);
  user::type(view(), "josé");
  user::key(view(), Qt::Key_Tab);
  driver->settle();
  EXPECT_TRUE(seen.accepted("?Name"));
  // ?Name has AttrUpper, and the accented letter must be raised too, both in the variable and in
  // the widget.
  EXPECT_EQ(var("LOC:NAME"), "JOSÉ");
  EXPECT_EQ(name->text(), QString::fromUtf8("JOSÉ"));
  // Events pile up through the whole test, so later steps compare with this count instead of with
  // zero.
  int accepted = seen.count(EventKind::Accepted, number("?Name"));
  user::click(name);
  user::key(view(), Qt::Key_Tab);
  driver->settle();
  EXPECT_EQ(seen.count(EventKind::Accepted, number("?Name")), accepted);
  // Enter accepts even an unchanged entry.
  user::click(name);
  user::key(view(), Qt::Key_Return);
  driver->settle();
  EXPECT_EQ(seen.count(EventKind::Accepted, number("?Name")), accepted + 1);
}

TEST_F(DeskTest, TypingIntoEachDataControlStoresItsValue) {
  // Tabs are numbered from 1, and the control's page is brought forward before typing. What is
  // stored may differ from what is typed: ?Kind offers "Calculado|#C", so choosing Calculado
  // stores C, and ?Code has AttrCaps, so "ab cd" becomes "Ab Cd".
  struct Case {
    int tab;
    const char* control;
    const char* typed;
    const char* variable;
    const char* stored;
  } cases[] = {
      {1, "?Name", "josé núñez", "LOC:NAME", "JOSÉ NÚÑEZ"},
      {1, "?Code", "ab cd", "LOC:CODE", "Ab Cd"},
      {1, "?Amount", "-12.5", "LOC:AMOUNT", "-12.5"},
      {2, "?Kind", "Calculado", "LOC:KIND", "C"},
      {2, "?Where", "Contabilidad", "LOC:WHERE", "Contabilidad"},
      {2, "?Priority", "7", "LOC:PRIORITY", "7"},
      {2, "?Notes", "línea uno", "LOC:NOTES", "línea uno"},
      {2, "?BankCode", "B01", "LOC:BANK", "B01"},
  };
  for (const auto& c : cases) {
    driver->tab("?Sheet", c.tab);
    driver->type(c.control, c.typed);
    EXPECT_TRUE(seen.accepted(c.control)) << c.control;
    EXPECT_EQ(var(c.variable), c.stored) << c.control;
  }
  // No entry may have been refused along the way.
  EXPECT_TRUE(driver->messages().empty()) << driver->lastMessage();
}

TEST_F(DeskTest, PressingChecksAndRadiosStoresTheirValues) {
  driver->press("?Active");
  EXPECT_EQ(var("LOC:ACTIVE"), "1");
  driver->tab("?Sheet", 2);
  driver->press("?Role:1");
  // The button reads Usuario but the variable holds U, and the event names the option ?Role, not
  // the button that was pressed.
  EXPECT_EQ(var("LOC:ROLE"), "U");
  EXPECT_TRUE(seen.accepted("?Role"));
  // ?Active sits on the first page, so that page is shown again before the second press, which
  // clears the check.
  driver->tab("?Sheet", 1);
  driver->press("?Active");
  EXPECT_EQ(var("LOC:ACTIVE"), "0");
}

TEST_F(DeskTest, RefusedEntryShowsTheRuntimesMessageAndKeepsTheValue) {
  driver->type("?Amount", "abc");
  auto shown = driver->messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_FALSE(shown[0].request.text.empty());
  EXPECT_EQ(shown[0].request.icon, kopa::MessageIcon::Exclamation);
  EXPECT_FALSE(seen.accepted("?Amount"));
  // LOC:AMOUNT keeps the zero it started with.
  EXPECT_EQ(seen.vars.at("LOC:AMOUNT").real(), 0);
}

TEST_F(DeskTest, RefusedEntryKeepsTheFocusAndWhatWasTyped) {
  auto* amount = widget<QLineEdit>("?Amount");
  user::click(amount);
  // Selecting everything makes the typed text replace what the entry shows instead of adding to
  // it.
  user::selectAll(view());
  user::type(view(), "12,x");
  user::key(view(), Qt::Key_Tab);  // the user tabs on
  driver->settle();
  ASSERT_EQ(driver->messages().size(), 1u);
  EXPECT_EQ(driver->topView()->focusWidget(), amount);
  EXPECT_EQ(amount->text(), "12,x");  // nothing typed is lost
  EXPECT_EQ(seen.vars.at("LOC:AMOUNT").real(), 0);
  // Mended and left again, it is accepted.
  user::selectAll(view());
  user::type(view(), "12.25");
  user::key(view(), Qt::Key_Tab);
  driver->settle();
  EXPECT_EQ(seen.vars.at("LOC:AMOUNT").real(), 12.25);
  // Still the one message from the first attempt: the corrected value brought no other.
  EXPECT_EQ(driver->messages().size(), 1u);
}

TEST_F(DeskTest, TabChangesAreNewSelectionsAndUnavailableTabsAreRefused) {
  driver->tab("?Sheet", 2);
  // Qt's index counts from 0 and the runtime's choice from 1, so the second page is 1 here and 2
  // on the next line.
  EXPECT_EQ(widget<QTabWidget>("?Sheet")->currentIndex(), 1);
  EXPECT_EQ(window().choice(number("?Sheet")), 2);
  EXPECT_EQ(seen.count(EventKind::NewSelection, number("?Sheet")), 1);
  // ?Tab:3 is defined hidden and ?Tab:4 disabled; both must be refused and leave the second page
  // in front.
  for (int hiddenOrDisabled : {3, 4}) {
    driver->tab("?Sheet", hiddenOrDisabled);
    EXPECT_EQ(driver->lastMessage(), "La pestaña " + std::to_string(hiddenOrDisabled) + " no está disponible");
    EXPECT_EQ(widget<QTabWidget>("?Sheet")->currentIndex(), 1);
  }
}

TEST_F(DeskTest, HighlightedRowAndScrollingPastThePage) {
  driver->row("?List", 2);
  // The model counts rows from 1 within the page, while the tree widget counts from 0.
  EXPECT_EQ(rows.selectedRow(), 2);
  EXPECT_EQ(seen.count(EventKind::NewSelection, number("?List")), 1);
  auto* list = widget<QTreeWidget>("?List");
  EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 1);
  // A page holds three rows, so row 3 is the last one shown.
  user::clickRow(list, 3);
  driver->settle();
  // Down on the last row of the page asks the procedure for the next page.
  user::key(view(), Qt::Key_Down);
  driver->settle();
  EXPECT_EQ(seen.count(EventKind::ScrollDown, number("?List")), 1);
  ASSERT_EQ(list->topLevelItemCount(), 3);
  // The next page starts at the fourth sample row, the one sampleRows marks "D4", and nextPage
  // selects its first row.
  EXPECT_EQ(list->topLevelItem(0)->text(0), "D4");
  EXPECT_EQ(list->indexOfTopLevelItem(list->currentItem()), 0);
}

TEST_F(DeskTest, AlertedKeysBecomeAlertKeyEventsAndOthersDoNot) {
  user::click(driver->widget("?Name"));
  user::key(view(), Qt::Key_F11, Qt::AltModifier);  // not alerted by this window
  driver->settle();
  EXPECT_EQ(seen.count(EventKind::AlertKey), 0);
  user::key(view(), Qt::Key_F12, Qt::AltModifier);
  driver->settle();
  ASSERT_EQ(seen.count(EventKind::AlertKey), 1);
  EXPECT_EQ(seen.events.back().keycode, kopa::AltF12);
  // Alt+F12 is alerted for the whole window, and the event still carries the control that had the
  // focus.
  EXPECT_EQ(seen.events.back().control, number("?Name"));
}

TEST_F(DeskTest, CloseBoxAndButtonsEndTheProcedureWithTheirResponse) {
  // Nothing has been typed, so LOC:NAME is blank and the procedure has no reason to ask before
  // cancelling.
  driver->close();
  EXPECT_TRUE(driver->finished());
  EXPECT_EQ(seen.response, kopa::CancelledResponse);
  // The same driver runs the procedure again; runDeskWindow resets the variables but not the
  // recorded events.
  driver->start([this] { runDeskWindow(seen, rows); });
  driver->press("?OK");
  EXPECT_TRUE(driver->finished());
  EXPECT_EQ(seen.response, kopa::CompletedResponse);
}

TEST_F(DeskTest, MovingTheWindowIsReportedToItAndItsOwnPositionIsApplied) {
  QWidget* view = driver->topView();
  view->move(300, 200);
  driver->press("?Toggle");
  // The window's position need not be in the widget's pixels, so only its sign is checked.
  EXPECT_GT(seen.window->x, 0);
  EXPECT_GT(seen.window->y, 0);
  int x = seen.window->x;
  // The window belongs to the procedure, so its fields are changed on that thread.
  driver->onProcedureThread([this, x] {
    seen.window->x = x / 2;
    seen.window->y = 10;
  });
  // The new position reaches the widget at the procedure's next wait, which this press brings
  // about.
  driver->press("?Toggle");
  EXPECT_LT(view->x(), 300);
  EXPECT_EQ(seen.window->x, x / 2);
}
