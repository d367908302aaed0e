// The transaction browse and form on screen, end to end: the user types into the form's
// widgets, presses OK, and the row is in the database and in the list.
#include "on_screen_fixture.h"
#include "user_input.h"

#include <QApplication>
#include <QLineEdit>

namespace {

using namespace kopa;

// Takes the transaction browse and its form through inserting, paging, deleting, viewing and
// selecting. Each test prepares its rows, and its rights where they matter, opens the browse and
// then acts through the driver or through direct key and mouse events. Outcomes are checked on the
// widgets and, where data is at stake, by a query as well, so a list that merely looks right does
// not pass. Where direct keys move the list, settle comes before it is read.
class TransactionsOnScreen : public desk::OnScreenTest {};

TEST_F(TransactionsOnScreen, InsertThroughTheFormShowsTheRowInTheDatabaseAndTheList) {
  addTransaction("B", "Alfa");
  addTransaction("C", "Beta");
  open("KOPA2:BRWTRF");
  ASSERT_EQ(procedure(), "Kopa2:BrwTRF");
  EXPECT_EQ(column("?Browse:1", 0), (QStringList{"B", "C"}));
  EXPECT_TRUE(driver->screenshot("desktop-Kopa2-BrwTRF.png"));
  // Kept now because topView() is the form's once that opens, and the form's parent is compared
  // with this one.
  QWidget* browse = driver->topView();

  driver->press("?Insert:3");
  ASSERT_EQ(procedure(), "Kopa2:FrmTRF");
  // The form is modal over the list it was opened from.
  EXPECT_EQ(driver->topView()->parentWidget(), browse);
  EXPECT_TRUE(driver->topView()->isModal());
  driver->type("?TRF:TRANSACCION", "A");
  driver->type("?TRF:DESCRIPCION", "Núñez y compañía");
  driver->type("?TRF:PLAZO", "30");
  EXPECT_TRUE(driver->screenshot("desktop-Kopa2-FrmTRF.png"));
  driver->press("?OK");

  ASSERT_EQ(procedure(), "Kopa2:BrwTRF");
  auto stored = rows("SELECT COMPANIA, DESCRIPCION, PLAZO FROM TRF WHERE TRANSACCION = 'A'");
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0][0], "01");
  EXPECT_EQ(stored[0][1], "Núñez y compañía");
  // Compared as a number, so a stored text such as 30 or 30.00 passes alike.
  EXPECT_EQ(std::stod(stored[0][2]), 30);
  // "A" was added last but stands first, so the list shows it in code order and not at the end.
  EXPECT_EQ(column("?Browse:1", 0), (QStringList{"A", "B", "C"}));
  EXPECT_EQ(column("?Browse:1", 1)[0], QString::fromUtf8("Núñez y compañía"));
}

TEST_F(TransactionsOnScreen, TheListShowsAPageAndMovingPastItsLastRowReadsTheNext) {
  for (int i = 0; i < 40; ++i) {
    char code[8];
    // Zero padding makes text order follow number order: T002 comes before T010, which plain
    // digits would not give.
    std::snprintf(code, sizeof code, "T%03d", i);
    addTransaction(code, "D");
  }
  open("KOPA2:BRWTRF");
  auto* list = qobject_cast<QTreeWidget*>(driver->widget("?Browse:1"));
  ASSERT_NE(list, nullptr);
  // The page size is taken from the list instead of being fixed, and the checks below are worked
  // out from it.
  int page = list->topLevelItemCount();
  ASSERT_GT(page, 1);
  ASSERT_LT(page, 40);  // only a page is ever read
  // Rows count from 1 here, so this is the last one shown. With a page of 10 it holds T009, and
  // Down then shifts the list to T001 through T010 with T010 current.
  driver->row("?Browse:1", page);
  desk::user::key(list, Qt::Key_Down);
  driver->settle();
  ASSERT_EQ(list->topLevelItemCount(), page);
  EXPECT_EQ(list->topLevelItem(0)->text(0), "T001");
  char next[8];
  std::snprintf(next, sizeof next, "T%03d", page);
  EXPECT_EQ(list->currentItem()->text(0), next);
  desk::user::key(list, Qt::Key_PageDown);
  driver->settle();
  EXPECT_NE(list->topLevelItem(0)->text(0), "T001");
}

TEST_F(TransactionsOnScreen, DeleteAsksAndTheAnsweredBoxRemovesTheRow) {
  addTransaction("B", "Alfa");
  addTransaction("C", "Beta");
  open("KOPA2:BRWTRF");
  driver->row("?Browse:1", 1);
  // Queued before the press, because the box is shown and answered while the press runs.
  driver->answer(ButtonYes);
  driver->press("?Delete:3");
  ASSERT_FALSE(driver->messages().empty());
  EXPECT_TRUE(driver->messages().back().answered);
  // The part after the bar names the record by its code and description.
  EXPECT_EQ(driver->messages().back().request.text, "¿Desea borrar este registro de Transacciones Financieras?|B Alfa");
  EXPECT_EQ(driver->messages().back().request.caption, "Registro de Transacciones Financieras");
  EXPECT_TRUE(rows("SELECT TRANSACCION FROM TRF WHERE TRANSACCION = 'B'").empty());
  EXPECT_EQ(column("?Browse:1", 0), (QStringList{"C"}));
}

TEST_F(TransactionsOnScreen, AFormInViewModeSaysConsultaAndTakesNoKeys) {
  addTransaction("B", "Alfa");
  waq55::grant("tester", "Kopa2:BrwTRF", false, false, false, false, true);  // opens it, no rights
  open("KOPA2:BRWTRF");
  driver->row("?Browse:1", 1);
  // Even without the right to change, the button opens the form, now only for viewing.
  driver->press("?Change:3");
  ASSERT_EQ(procedure(), "Kopa2:FrmTRF");
  EXPECT_EQ(driver->topView()->windowTitle(), "Registro de Transacciones Financieras - Consulta");
  auto* description = qobject_cast<QLineEdit*>(driver->widget("?TRF:DESCRIPCION"));
  ASSERT_NE(description, nullptr);
  EXPECT_TRUE(description->isReadOnly());
  desk::user::click(description);
  desk::user::type(description, "otra");
  // The keys went to the entry that has the focus, yet its text is unchanged.
  EXPECT_EQ(description->text(), "Alfa");
  driver->press("?OK");
  ASSERT_EQ(procedure(), "Kopa2:BrwTRF");
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM TRF")[0][0], "Alfa");
}

TEST_F(TransactionsOnScreen, ControlsTheProcedureHidesAreHiddenOnScreen) {
  struct Case {
    int request;
    bool selectShown;
  } cases[] = {{0, false}, {SelectRequest, true}};
  for (const auto& c : cases) {
    open("KOPA2:BRWTRF", c.request);
    ASSERT_EQ(procedure(), "Kopa2:BrwTRF");
    QWidget* select = driver->widget("?Select:2");
    ASSERT_NE(select, nullptr);
    // isHidden() tells the widget's own state, whereas isVisible() would also depend on its
    // parents being shown.
    EXPECT_EQ(!select->isHidden(), c.selectShown) << "request " << c.request;
    // The widget has to agree with what the runtime holds for the same control.
    EXPECT_EQ(!select->isHidden(), driver->top()->visible(driver->top()->number("?Select:2")));
    driver->close();
  }
}

}  // namespace
