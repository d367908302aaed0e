// A window with several lists shows each with its caption and its own buttons: the "Insertar"
// right below a list's caption inserts into that list.
#include "on_screen_fixture.h"

#include <QPushButton>
#include <QTest>

namespace {

using namespace kopa;

class SeveralLists : public desk::OnScreenTest {
protected:
  // The "Insertar" nearest below the caption, as a clerk looks for it.
  QPushButton* insertBelow(const std::string& caption) {
    QWidget* label = driver->widget(caption);
    if (!label) return nullptr;
    int below = label->mapTo(label->window(), QPoint(0, label->height())).y();
    QPushButton* best = nullptr;
    int bestTop = 0;
    for (auto* b : driver->topView()->findChildren<QPushButton*>()) {
      int top = b->mapTo(b->window(), QPoint(0, 0)).y();
      if (!b->isVisible() || b->text() != "&Insertar" || top < below) continue;
      if (!best || top < bestTop) best = b, bestTop = top;
    }
    return best;
  }
};

TEST_F(SeveralLists, TheInsertBelowACaptionInsertsIntoItsList) {
  exec("INSERT INTO BCO (BANCO, DESCRIPCION, CDGACH, DLL_GEN) VALUES ('07', 'Bancolombia', '', '7.1')");
  exec("INSERT INTO BCU (BANCO, SUCURSAL, DESCRIPCION, COD_ENT, CAMPO1, SUCURSALALTERNO) VALUES ('07', '01', 'Centro', '', '', '')");
  exec("INSERT INTO TUJ (TURNO, DESCRIPCION, HORA_INI_DATE, HORA_INI_TIME, HORA_FIN_DATE, HORA_FIN_TIME) VALUES ('M', 'Mañana', 0, 0, 0, 0)");
  struct Case {
    const char* browse;
    const char* caption;
    const char* form;
  } cases[] = {
      {"KOPA2:BRWBCO", "?String1", "Kopa2:FrmBCU"},
      {"KOPA2:BRWBCO", "?String2", "Kopa2:FrmBCT"},
      {"KOPA2:BRWTUJTCJ", "?String1", "Kopa2:FrmTCJTUJ"},
  };
  for (const auto& c : cases) {
    open(c.browse);
    QPushButton* insert = insertBelow(c.caption);
    ASSERT_NE(insert, nullptr) << c.browse << " " << c.caption;
    QTest::mouseClick(insert, Qt::LeftButton);
    driver->settle();
    EXPECT_EQ(procedure(), c.form) << c.browse << " " << c.caption;
    while (driver->top()) driver->close();
  }
}

}  // namespace
