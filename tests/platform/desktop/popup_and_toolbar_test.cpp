// A list's popup menu on a right click and on the context-menu key, with the entries the list
// offers; the final-settlement form's navigation toolbar on screen. A person's clicks and keys.
#include "on_screen_fixture.h"
#include "user_input.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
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

TEST_F(PopupAndToolbar, TheFinalSettlementFormsToolbarMovesThroughItsList) {
  for (const char* code : {"D1", "D2", "D3"})
    exec(std::string("INSERT INTO FPF (FORMAPAGO, DESCRIPCION, FUENTE) VALUES ('") + code + "', 'Forma " + code + "', 'D')");
  open("KOPA2:BRWFPF_D");
  // The driver counts rows from 1, so the form opens on D1, where the tools leading backwards are
  // off.
  driver->row("?Browse:1", 1);
  driver->press("?Change:3");
  ASSERT_EQ(procedure(), "Kopa2:FrmFPF_D");
  auto* toolbar = driver->topView()->findChild<QToolBar*>();
  ASSERT_NE(toolbar, nullptr);
  QStringList tools;
  for (QAction* a : toolbar->actions()) tools << a->text() + (a->isEnabled() ? "" : " (off)");
  EXPECT_EQ(tools, (QStringList{"Primero (off)", "Anterior (off)", "Siguiente", QString::fromUtf8("Último")}));
  EXPECT_TRUE(driver->screenshot("desktop-Kopa2-FrmFPF_D.png"));
  // A description typed and not left: the button takes it with the record it saves.
  desk::user::click(driver->widget("?FPF:DESCRIPCION"));
  // Both helpers act on the window's focused widget, so the click on the description has to come
  // first.
  desk::user::selectAll(driver->topView());
  desk::user::type(driver->topView(), "Primera");
  // Index 2 is "Siguiente" in the order checked above.
  QAction* next = toolbar->actions()[2];
  desk::user::click(toolbar->widgetForAction(next));
  driver->settle();
  ASSERT_EQ(procedure(), "Kopa2:FrmFPF_D");
  EXPECT_EQ(qobject_cast<QLineEdit*>(driver->widget("?FPF:FORMAPAGO"))->text(), "D2");
  // Moving on to D2 also stored the text typed on D1, though the entry was never left and OK never
  // pressed.
  EXPECT_EQ(rows("SELECT DESCRIPCION FROM FPF WHERE FORMAPAGO = 'D1'"), (std::vector<std::vector<std::string>>{{"Primera"}}));
  driver->press("?Toolbar:Bottom");
  EXPECT_EQ(qobject_cast<QLineEdit*>(driver->widget("?FPF:FORMAPAGO"))->text(), "D3");
  driver->press("?Cancel");
  EXPECT_EQ(procedure(), "Kopa2:BrwFPF_D");
}

}  // namespace
