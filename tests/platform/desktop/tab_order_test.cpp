// The Tab key goes through a form in the order its entries stand, from the entry the form opens
// on; a clerk types a whole record by keys and the form stores it.
#include "on_screen_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

using namespace kopa;

class TabOrder : public desk::OnScreenTest {
protected:
  std::string focused() {
    QWidget* w = QApplication::focusWidget();
    while (w && !w->objectName().startsWith('?')) w = w->parentWidget();  // a combo's entry
    return w ? w->objectName().toStdString() : "(nada)";
  }
  // The controls the focus goes through, from where the form opened, pressing Tab.
  std::vector<std::string> tabThrough(size_t count) {
    std::vector<std::string> seen{focused()};
    while (seen.size() < count) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen.push_back(focused());
    }
    return seen;
  }
};

TEST_F(TabOrder, FollowsTheEntriesDownTheForm) {
  exec("INSERT INTO BCO (BANCO, DESCRIPCION, CDGACH, DLL_GEN) VALUES ('07', 'Bancolombia', '', '7.1')");
  struct Case {
    const char* exported;
    std::function<void()> prime;
    std::vector<std::string> order;
  } cases[] = {
      {"KOPA2:FRMBCO", {}, {"?BCO:BANCO", "?BCO:DESCRIPCION", "?BCO:DLL_GEN", "?BCO:CDGACH", "?OK"}},
      {"KOPA2:FRMBCU",
       [] { field("BCU:BANCO") = "07"; },
       {"?BCU:BANCO", "?BCU:SUCURSAL", "?BCU:DESCRIPCION", "?BCU:COD_ENT", "?BCU:CAMPO1", "?BCU:SUCURSALALTERNO", "?OK"}},
  };
  for (const auto& c : cases) {
    open(c.exported, InsertRequest, c.prime);
    ASSERT_NE(driver->top(), nullptr) << c.exported;
    EXPECT_EQ(tabThrough(c.order.size()), c.order) << c.exported;
    driver->close();
  }
}

TEST_F(TabOrder, ABankTypedByKeysIsStored) {
  open("KOPA2:FRMBCO", InsertRequest);
  ASSERT_EQ(focused(), "?BCO:BANCO");
  QTest::keyClicks(QApplication::focusWidget(), "07");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), "BANCOLOMBIA");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the layout stays "1 BANCO DE BOGOTA"
  QTest::keyClicks(QApplication::focusWidget(), "007");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(focused(), "?OK");
  driver->settle();
  QTest::mouseClick(driver->widget("?OK"), Qt::LeftButton);
  driver->settle();
  EXPECT_EQ(driver->top(), nullptr);
  EXPECT_EQ(rows("SELECT BANCO, DESCRIPCION, DLL_GEN, CDGACH FROM BCO"),
            (std::vector<std::vector<std::string>>{{"07", "BANCOLOMBIA", "1", "007"}}));
}

}  // namespace
