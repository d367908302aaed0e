// Under a user's locale whose decimal separator is a comma, a decimal typed key by key into a
// form keeps its fraction all the way to the database.
#include "on_screen_fixture.h"

#include <kopa/rt/value.h>
#include <kopa/testing/user_locale.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <utility>

namespace {

using namespace kopa;

class CommaLocaleOnScreen : public desk::OnScreenTest {
protected:
  // Clears the entry and types `text` into it key by key, then leaves it with Enter.
  void typeKeys(const std::string& control, const std::string& text) {
    auto* entry = qobject_cast<QLineEdit*>(driver->widget(control));
    ASSERT_NE(entry, nullptr) << control;
    QWidget* view = driver->topView();
    view->activateWindow();
    QApplication::setActiveWindow(view);
    entry->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(entry->hasFocus()) << control;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(text));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    driver->settle();
  }
  void click(const std::string& control) {
    auto* button = qobject_cast<QPushButton*>(driver->widget(control));
    ASSERT_NE(button, nullptr) << control;
    QTest::mouseClick(button, Qt::LeftButton);
    driver->settle();
  }
};

TEST_F(CommaLocaleOnScreen, ATypedRateKeepsItsFraction) {
  KOPA_UNDER_USER_LOCALE(locale);
  exec("INSERT INTO MND (CODIGO, DESCRIPCION) VALUES ('COP', 'Peso'), ('USD', 'Dolar')");
  exec("INSERT INTO MNDC (FECHA, ORIGEN, TASA, DESTINO) VALUES (80000, 'USD', 1, 'COP')");
  for (auto [typed, rate] : {std::pair{"4012.75", 4012.75}, std::pair{"-12.5", -12.5}}) {
    open("KOPA2:BRWMNDC");
    ASSERT_EQ(procedure(), "Kopa2:BrwMNDC");
    driver->row("?Browse:1", 1);
    click("?Change:3");
    ASSERT_EQ(procedure(), "Kopa2:FrmMNDC");
    typeKeys("?MNDC:TASA", typed);
    click("?OK");
    ASSERT_EQ(procedure(), "Kopa2:BrwMNDC") << driver->lastMessage();
    driver->close();
    auto stored = rows("SELECT TASA FROM MNDC");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0][0], typed) << "stored as " << stored[0][0];
    double held = 0;
    driver->onProcedureThread([&held] { held = field("MNDC:TASA").real(); });
    EXPECT_DOUBLE_EQ(held, rate) << typed;
  }
}

// A decimal comma, typed key by key into a rate or a spin, is refused saying how to type the
// number, and nothing is stored; never read as thousands nor dropped ("2,5" is not 25).
TEST_F(CommaLocaleOnScreen, ADecimalCommaIsRefusedSayingHowToTypeTheNumber) {
  KOPA_UNDER_USER_LOCALE(locale);
  exec("INSERT INTO MND (CODIGO, DESCRIPCION) VALUES ('COP', 'Peso'), ('USD', 'Dolar')");
  exec("INSERT INTO MNDC (FECHA, ORIGEN, TASA, DESTINO) VALUES (80000, 'USD', 1, 'COP')");
  open("KOPA2:BRWMNDC");
  driver->row("?Browse:1", 1);
  click("?Change:3");
  ASSERT_EQ(procedure(), "Kopa2:FrmMNDC");
  for (const char* typed : {"4012,75", "1500,50", "2,5"}) {
    typeKeys("?MNDC:TASA", typed);
    EXPECT_EQ(driver->lastMessage(), "Use el punto como separador decimal, por ejemplo 4012.75") << typed;
  }
  typeKeys("?MNDC:TASA", "4012.75");
  click("?OK");
  ASSERT_EQ(procedure(), "Kopa2:BrwMNDC") << driver->lastMessage();
  EXPECT_EQ(rows("SELECT TASA FROM MNDC"), (std::vector<std::vector<std::string>>{{"4012.75"}}));
  EXPECT_EQ(driver->messages().size(), 3u);
}

}  // namespace
