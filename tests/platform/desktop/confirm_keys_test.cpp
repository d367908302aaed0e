// The keys that confirm, alike in every window over the demo data: Enter on a row of any list of
// a window opened to pick picks, as Seleccionar does; an Alt letter that several buttons show
// presses the one of the list the focus is in. Real key events throughout.
#include "on_screen_fixture.h"
#include "user_input.h"

#include <demo_openings.h>

#include <kopa/cl/browse.h>
#include <kopa/rt/window.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QTreeWidget>

namespace {

using namespace kopa;
using kopa2::testing::Opening;

class ConfirmKeys : public desk::DemoOnScreenTest {
protected:
  // The lists of the window that show rows, by name.
  std::vector<std::string> listsWithRows() {
    std::vector<std::string> out;
    Window& w = *driver->top();
    for (int n = 1; n <= w.count(); ++n) {
      auto* tree = qobject_cast<QTreeWidget*>(driver->widget(w.control(n).name()));
      if (w.control(n).kind() == ControlKind::List && tree && tree->isVisible() && tree->topLevelItemCount() > 0)
        out.push_back(w.control(n).name());
    }
    return out;
  }
  // The window on its own again: what a press opened is closed, a window it closed is opened.
  void backTo(const Opening& o) {
    driver->settle();
    for (int attempt = 0; attempt < 5 && driver->top() && driver->top()->procedure != o.name; ++attempt) driver->close();
    if (!driver->top()) driver->start([o] { o.run(); });
  }
  int response() {
    int r = 0;
    driver->onProcedureThread([&] { r = GLOBALRESPONSE(); });
    return r;
  }
};

TEST_F(ConfirmKeys, EnterOnARowOfAnyListOfAWindowOpenedToPickPicks) {
  int picked = 0;
  for (Opening o : kopa2::testing::demoOpenings()) {
    SCOPED_TRACE(o.name);
    o.request = SelectRequest;
    driver->start([o] { o.run(); });
    if (!driver->top()) continue;
    const std::vector<std::string> lists = listsWithRows();
    for (size_t i = 0; lists.size() > 1 && i < lists.size(); ++i) {
      if (i > 0) driver->start([o] { o.run(); });
      ASSERT_NE(driver->top(), nullptr);
      desk::user::clickRow(qobject_cast<QTreeWidget*>(driver->widget(lists[i])), 1);
      driver->settle();
      desk::user::key(driver->topView(), Qt::Key_Return);
      driver->settle();
      EXPECT_EQ(driver->top(), nullptr) << "Enter on " << lists[i] << " left " << (driver->top() ? driver->top()->procedure : "");
      if (!driver->top()) {
        EXPECT_EQ(response(), CompletedResponse) << lists[i];
      }
      for (int attempt = 0; attempt < 5 && driver->top(); ++attempt) driver->close();
      ++picked;
    }
    for (int attempt = 0; attempt < 3 && driver->top(); ++attempt) driver->close();
  }
  EXPECT_GT(picked, 10);
}

TEST_F(ConfirmKeys, AnAltLetterOfSeveralButtonsPressesTheOneOfTheFocusedList) {
  int pressed = 0;
  for (const Opening& o : kopa2::testing::demoOpenings()) {
    SCOPED_TRACE(o.name);
    driver->start([o] { o.run(); });
    if (!driver->top()) continue;
    for (const std::string& list : listsWithRows()) {
      if (!driver->top()) break;
      auto* model = dynamic_cast<BrowseClass*>(driver->top()->control(driver->top()->number(list)).list);
      if (!model) continue;
      // The first of its own buttons whose letter another button on the window shows as well.
      QAbstractButton* own = nullptr;
      QKeySequence letter;
      for (int b : model->buttons()) {
        auto* button = qobject_cast<QAbstractButton*>(driver->widget(driver->top()->control(b).name()));
        if (!button || !button->isVisible() || !button->isEnabled()) continue;
        QKeySequence key = QKeySequence::mnemonic(button->text());
        int sharing = 0;
        for (auto* other : driver->topView()->findChildren<QAbstractButton*>())
          sharing += other->isVisible() && QKeySequence::mnemonic(other->text()) == key;
        if (!key.isEmpty() && sharing > 1) {
          own = button;
          letter = key;
          break;
        }
      }
      if (!own) continue;
      const std::string expected = own->objectName().toStdString();  // the press may close the window
      QStringList clicked;
      std::vector<QMetaObject::Connection> spies;
      for (auto* b : driver->topView()->findChildren<QAbstractButton*>())
        spies.push_back(QObject::connect(b, &QAbstractButton::clicked, b, [&clicked, b] { clicked << b->objectName(); }));
      auto* tree = driver->widget(list);
      desk::user::activate(tree);
      tree->setFocus(Qt::TabFocusReason);
      desk::user::key(driver->topView(), letter[0].key(), Qt::AltModifier);
      QElapsedTimer waited;
      waited.start();
      while (clicked.isEmpty() && waited.elapsed() < 1000) QTest::qWait(10);
      for (auto& spy : spies) QObject::disconnect(spy);
      EXPECT_EQ(clicked.join(" ").toStdString(), expected) << letter.toString().toStdString() << " from " << list;
      ++pressed;
      backTo(o);
    }
    for (int attempt = 0; attempt < 3 && driver->top(); ++attempt) driver->close();
  }
  EXPECT_GT(pressed, 10);
}

// Outside a list, the button of the tab the focus is on.
TEST_F(ConfirmKeys, AnAltLetterOfSeveralButtonsFromAnEntryPressesTheOneOfItsTab) {
  open("KOPA2:BRWIPF");
  auto* locator = driver->widget("?IPF:IMPUTACION");
  desk::user::click(locator);
  QStringList clicked;
  for (auto* b : driver->topView()->findChildren<QAbstractButton*>())
    QObject::connect(b, &QAbstractButton::clicked, b, [&clicked, b] { clicked << b->objectName(); });
  desk::user::accelerator(driver->topView(), Qt::Key_C);
  EXPECT_EQ(clicked, QStringList{"?Change"});
}

// Aceptar on a new register with a required code left blank: the message names the entry before
// its list opens, every time.
TEST_F(ConfirmKeys, AceptarOnANewRegisterNamesTheBlankRequiredCodeBeforeItsListOpens) {
  open("KOPA2:FRMCDJ", InsertRequest);
  driver->type("?CDJ:CAJA", "CJ77");
  driver->type("?CDJ:DESCRIPCION", "Caja nueva");
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    const size_t shown = driver->messages().size();
    desk::user::accelerator(driver->topView(), Qt::Key_A);
    driver->settle();
    ASSERT_EQ(driver->messages().size(), shown + 1);
    EXPECT_EQ(driver->lastMessage(), "Debe dar un valor en Moneda.");
    EXPECT_EQ(procedure(), "Kopa1:BrwMND");
    desk::user::key(driver->topView(), Qt::Key_Escape);
    driver->settle();
    ASSERT_EQ(procedure(), "Kopa2:FrmCDJ");
    EXPECT_EQ(driver->topView()->focusWidget(), driver->widget("?CDJ:MONEDA"));
  }
}

}  // namespace
