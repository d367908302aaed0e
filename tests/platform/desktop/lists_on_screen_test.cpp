// A list read a page at a time, as a clerk reads it: the page fills the room the list has, and
// the scroll bar beside it stands where the page stands in the whole list, whichever way the
// clerk moved there; a taller window shows more rows.
#include "on_screen_fixture.h"

#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include <cstdio>

namespace {

using namespace kopa;

class ListsOnScreen : public desk::OnScreenTest {
protected:
  void SetUp() override {
    OnScreenTest::SetUp();
    for (int i = 0; i < kRows; ++i) addTransaction(code(i), "Transacción " + std::to_string(i));
    // Another company's rows before and after ours count for nothing in our list.
    exec("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) VALUES ('02', 'A000', 'Otra', 0, 0)");
    exec("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) VALUES ('00', 'Z000', 'Otra', 0, 0)");
    open("KOPA2:BRWTRF");
    list = tree("?Browse:1");
    bar = driver->topView()->findChild<QScrollBar*>("?Browse:1/bar");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(bar, nullptr);
  }
  static std::string code(int i) {
    char c[16];
    std::snprintf(c, sizeof c, "T%03d", i);
    return c;
  }
  QTreeWidget* tree(const std::string& name) { return qobject_cast<QTreeWidget*>(driver->widget(name)); }
  int room() { return list->viewport()->height() / list->sizeHintForRow(0); }
  int page() { return list->topLevelItemCount(); }
  std::string first() { return list->topLevelItem(0)->text(0).toStdString(); }
  std::string highlighted() { return list->currentItem() ? list->currentItem()->text(0).toStdString() : ""; }
  void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(list, static_cast<Qt::Key>(k), m);
    driver->settle();
  }
  // Where a part of the bar (its thumb, the groove below it) is drawn now.
  QRect barPart(QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
  }
  // A click on the bar's groove below the thumb, as a clerk pages down with the mouse.
  void clickBelowThumb() {
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, barPart(QStyle::SC_ScrollBarAddPage).center());
    driver->settle();
  }
  // The thumb dragged by the mouse to `to` of the bar's own coordinates and let go there; the
  // bar's value as it was let go.
  int dragThumb(QPoint to) {
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, barPart(QStyle::SC_ScrollBarSlider).center());
    QTest::mouseMove(bar, to);
    int at = bar->sliderPosition();
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, to);
    driver->settle();
    return at;
  }

  static constexpr int kRows = 60;
  QTreeWidget* list = nullptr;
  QScrollBar* bar = nullptr;
};

TEST_F(ListsOnScreen, ThePageFillsTheRoomAndTheBarStandsWhereThePageStands) {
  ASSERT_GE(room(), 10);
  EXPECT_EQ(page(), room());
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->pageStep(), page());
  EXPECT_EQ(bar->maximum(), kRows - page());
  EXPECT_EQ(bar->value(), 0);

  struct Step {
    const char* what;
    std::function<void()> act;
    int before;  // rows above the page
    std::string highlighted;
  };
  const int p = page();
  Step steps[] = {
      {"Ctrl+End", [&] { key(Qt::Key_End, Qt::ControlModifier); }, kRows - p, code(kRows - 1)},
      {"Ctrl+Home", [&] { key(Qt::Key_Home, Qt::ControlModifier); }, 0, code(0)},
      {"Av Pág from the last row", [&] { driver->row("?Browse:1", p); key(Qt::Key_PageDown); }, p, code(2 * p - 1)},
      {"Down from the last row", [&] { driver->row("?Browse:1", p); key(Qt::Key_Down); }, p + 1, code(2 * p)},
      {"a code typed into the locator", [&] { driver->type("?TRF:TRANSACCION", code(30)); }, 30, code(30)},
      {"a click below the thumb", [&] { clickBelowThumb(); }, 30 + p, ""},
  };
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ(bar->value(), s.before) << s.what;
    EXPECT_EQ(first(), code(s.before)) << s.what;
    if (!s.highlighted.empty()) {
      EXPECT_EQ(highlighted(), s.highlighted) << s.what;
    }
  }
}

// Let go between the ends, the thumb shows the rows it stands for by estimate (the codes taken
// as evenly spread), and stands where they are once they are counted.
TEST_F(ListsOnScreen, TheThumbLetGoBetweenTheEndsShowsTheRowsItStandsFor) {
  const int maximum = bar->maximum();
  int at = dragThumb(QPoint(bar->width() / 2, bar->height() / 2));
  ASSERT_GT(at, 0);
  ASSERT_LT(at, maximum);
  const std::string shown = first();
  EXPECT_EQ(highlighted(), shown);
  int firstRow = std::stoi(shown.substr(1));
  EXPECT_NEAR(firstRow, (kRows - 1) * at / static_cast<double>(maximum), 1.0);
  EXPECT_EQ(bar->value(), firstRow);
  EXPECT_EQ(bar->maximum(), maximum);
}

TEST_F(ListsOnScreen, ATallerWindowShowsMoreRows) {
  const int before = page();
  QWidget* view = driver->topView();
  view->resize(view->width(), view->height() + 8 * list->sizeHintForRow(0));
  QTest::qWait(200);  // the page follows once the clerk stops resizing
  driver->settle();
  EXPECT_GT(page(), before);
  EXPECT_EQ(page(), room());
  EXPECT_EQ(bar->maximum(), kRows - page());

  // Shorter again: the highlighted row stays highlighted, though it stood below the new room.
  driver->row("?Browse:1", page());
  const std::string last = highlighted();
  view->resize(view->width(), view->height() - 8 * list->sizeHintForRow(0));
  QTest::qWait(200);
  driver->settle();
  EXPECT_EQ(page(), before);
  EXPECT_EQ(highlighted(), last);
}

}  // namespace
