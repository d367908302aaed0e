// A list's popup menu on a right click and on the context-menu key, with the entries the list
// offers; the final-settlement form's navigation toolbar on screen. A person's clicks and keys.
#include "on_screen_fixture.h"
#include "user_input.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QToolButton>

namespace {

using namespace kopa;

// Opens browses over test rows and drives their popup menu and a form's toolbar with real mouse
// and key events. Tests find the list widget, send the event, wait for the menu with shownMenu and
// compare its entries as text, with disabled ones marked. After an entry or a tool has run, settle
// comes before the checks on the current procedure and its fields. Rights and rows are put in
// place before the browse opens.
class PopupAndToolbar : public desk::OnScreenTest {
protected:
  QTreeWidget* list(const std::string& name) { return qobject_cast<QTreeWidget*>(driver->widget(name)); }
  // The popup menu on screen, once it shows.
  QMenu* shownMenu() {
    // Waits in steps of 10 ms, up to 50 of them, and stops as soon as a menu is up. Without one
    // the result is null, so callers assert on it before reading entries.
    for (int i = 0; i < 50 && !qobject_cast<QMenu*>(QApplication::activePopupWidget()); ++i) QTest::qWait(10);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  static QStringList entries(QMenu* menu) {
    QStringList out;
    // The suffix lets one list comparison check the captions, their order and which are enabled.
    for (QAction* a : menu->actions()) out << a->text() + (a->isEnabled() ? "" : " (off)");
    return out;
  }
};

TEST_F(PopupAndToolbar, ARightClickOnARowOffersTheListsActionsAndAnEntryRunsItOnThatRow) {
  addTransaction("B", "Alfa");
  addTransaction("C", "Beta");
  open("KOPA2:BRWTRF");
  QTreeWidget* transactions = list("?Browse:1");
  // Item 1 counts from zero, so this is the second row, "C". Item rectangles are in viewport
  // coordinates, which is why the viewport gets the click and not the tree.
  desk::user::rightClick(transactions->viewport(), transactions->visualItemRect(transactions->topLevelItem(1)).center());
  QMenu* menu = shownMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(entries(menu), (QStringList{"&Insertar", "&Cambiar", "&Borrar"}));
  QTest::keyClick(menu, Qt::Key_C);  // its underlined letter
  driver->settle();
  ASSERT_EQ(procedure(), "Kopa2:FrmTRF");
  // "C" and not "B" shows that the action ran on the row under the pointer, not on the first one.
  EXPECT_EQ(qobject_cast<QLineEdit*>(driver->widget("?TRF:TRANSACCION"))->text(), "C");
  driver->press("?Cancel");
}

TEST_F(PopupAndToolbar, TheContextMenuKeyOpensItOnTheHighlightedRowAndAListWithoutRowsOffersOnlyInsert) {
  open("KOPA2:BRWTRF");
  QTreeWidget* transactions = list("?Browse:1");
  desk::user::click(transactions);
  desk::user::key(transactions, Qt::Key_Menu);
  QMenu* menu = shownMenu();
  ASSERT_NE(menu, nullptr);
  // No transaction was added in this test, so there is no row to change or delete.
  EXPECT_EQ(entries(menu), (QStringList{"&Insertar", "&Cambiar (off)", "&Borrar (off)"}));
  QTest::keyClick(menu, Qt::Key_Escape);
  driver->settle();
  EXPECT_EQ(procedure(), "Kopa2:BrwTRF");
}

TEST_F(PopupAndToolbar, AUserWhoMayOnlyAddGetsNoPopupMenu) {
  addTransaction("B", "Alfa");
  // This grant names the browse and keeps only the first right, where the fixture had granted all
  // four on "*".
  waq55::grant("tester", "Kopa2:BrwTRF", true, false, false, false);
  open("KOPA2:BRWTRF");
  QTreeWidget* transactions = list("?Browse:1");
  desk::user::rightClick(transactions->viewport(), transactions->visualItemRect(transactions->topLevelItem(0)).center());
  // A fixed wait gives a menu time to appear, since the check is that none does.
  QTest::qWait(50);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The final-settlement form's navigation: four buttons above its fields, reached by Tab and
// pressed by their Alt letters or Enter, as any button.
TEST_F(PopupAndToolbar, TheFinalSettlementFormsNavigationButtonsMoveThroughItsListByKeyboard) {
  for (const char* code : {"D1", "D2", "D3"})
    exec(std::string("INSERT INTO FPF (FORMAPAGO, DESCRIPCION, FUENTE) VALUES ('") + code + "', 'Forma " + code + "', 'D')");
  open("KOPA2:BRWFPF_D");
  driver->row("?Browse:1", 1);
  driver->press("?Change:3");
  ASSERT_EQ(procedure(), "Kopa2:FrmFPF_D");
  QStringList tools;
  for (const char* name : {"?Toolbar:Top", "?Toolbar:Up", "?Toolbar:Down", "?Toolbar:Bottom"}) {
    auto* b = driver->topView()->findChild<QPushButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_FALSE(b->isFlat());
    EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus) << name;
    tools << b->text() + (b->isEnabled() ? "" : " (off)");
  }
  EXPECT_EQ(tools, (QStringList{"&Primero (off)", "A&nterior (off)", "&Siguiente", QString::fromUtf8("Ú&ltimo")}));
  EXPECT_TRUE(driver->screenshot("desktop-Kopa2-FrmFPF_D.png"));
  auto code = [&] { return qobject_cast<QLineEdit*>(driver->widget("?FPF:FORMAPAGO"))->text(); };
  // A description typed and not left: the button takes it with the record it saves.
  desk::user::click(driver->widget("?FPF:DESCRIPCION"));
  desk::user::selectAll(driver->topView());
  desk::user::type(driver->topView(), "Primera");
  desk::user::accelerator(driver->topView(), Qt::Key_S);
  driver->settle();
  ASSERT_EQ(procedure(), "Kopa2:FrmFPF_D");
  EXPECT_EQ(code(), "D2");
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM FPF WHERE FORMAPAGO = 'D1'"), (std::vector<std::vector<std::string>>{{"Primera"}}));
  // Back from the first field (past the tab) Shift+Tab reaches the last of them; Enter presses it.
  desk::user::click(driver->widget("?FPF:FORMAPAGO"));
  auto focused = [&] { return driver->topView()->focusWidget()->objectName().toStdString(); };
  for (int k = 0; k < 3 && focused().rfind("?Toolbar", 0) != 0; ++k)
    desk::user::key(driver->topView(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(focused(), "?Toolbar:Bottom");
  desk::user::key(driver->topView(), Qt::Key_Return);
  driver->settle();
  EXPECT_EQ(code(), "D3");
  desk::user::accelerator(driver->topView(), Qt::Key_P);
  driver->settle();
  EXPECT_EQ(code(), "D1");
  driver->press("?Toolbar:Down");  // a click
  EXPECT_EQ(code(), "D2");
  driver->press("?Cancel");
  EXPECT_EQ(procedure(), "Kopa2:BrwFPF_D");
}

}  // namespace
