// The widest payment-form list, as a clerk sees it on the screen there is: the window with its
// frame on the screen, each header group's name once across its columns, and at the list's
// right end its last heading whole. Run on a real screen (KOPA2_TEST_ON_SCREEN) to see it under
// a window manager's frame.
#include "on_screen_fixture.h"


#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace {

using namespace kopa;

class WideList : public desk::DemoOnScreenTest {
protected:
  static int columnsWidth(QTreeWidget* list) {
    int sum = 0;
    for (int i = 0; i < list->columnCount(); ++i)
      if (!list->isColumnHidden(i)) sum += list->columnWidth(i);
    return sum;
  }
};

TEST_F(WideList, TheWidestPaymentFormListFitsTheScreenWithItsLastHeadingWhole) {
  std::string widest;
  int most = 0;
  for (const char* browse : {"KOPA2:BRWFPF", "KOPA2:BRWFPF_D", "KOPA2:BRWFPF_P", "KOPA2:BRWFPF_G"}) {
    open(browse);
    auto* list = qobject_cast<QTreeWidget*>(driver->widget("?Browse:1"));
    ASSERT_NE(list, nullptr) << browse;
    if (columnsWidth(list) > most) most = columnsWidth(list), widest = browse;
    driver->close();
  }
  open(widest);
  QWidget* view = driver->topView();
  auto* list = qobject_cast<QTreeWidget*>(driver->widget("?Browse:1"));
  QTest::qWait(100);  // a window manager frames the window
  const QRect screen = view->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(view->frameGeometry())) << widest << ": the window goes past the screen";
  // Each group's name once across its columns, which are as wide as their own headings need.
  const WindowDef& def = driver->top()->definition();
  const auto& columns = def.controls[static_cast<size_t>(driver->top()->number("?Browse:1") - 1)].columns;
  const QFontMetrics headings(list->header()->font());
  for (size_t first = 0; first < columns.size();) {
    size_t last = first;
    while (last + 1 < columns.size() && columns[last + 1].group == columns[first].group) ++last;
    int across = 0;
    for (size_t i = first; i <= last; ++i) across += list->columnWidth(static_cast<int>(i));
    if (!columns[first].group.empty()) {
      EXPECT_GE(across, headings.horizontalAdvance(QString::fromStdString(columns[first].group)))
          << columns[first].group << " cut";
    }
    first = last + 1;
  }
  // At the right end of the list, its last heading whole.
  list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
  const int lastColumn = list->columnCount() - 1;
  QHeaderView* header = list->header();
  const int left = header->sectionViewportPosition(lastColumn);
  EXPECT_GE(left, 0);
  EXPECT_LE(left + header->sectionSize(lastColumn), list->viewport()->width());
  for (const QString& line : list->headerItem()->text(lastColumn).split('\n'))
    EXPECT_GE(header->sectionSize(lastColumn), headings.horizontalAdvance(line)) << line.toStdString() << " cut";
  EXPECT_TRUE(driver->screenshot("desktop-widest-payment-forms.png"));  // for a person to look at
}

}  // namespace
