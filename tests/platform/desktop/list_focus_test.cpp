// Every window with several lists over the demo data, as a clerk sees which list the keys go to:
// the focused list has a frame in the highlight colour and its highlighted row in that colour;
// the other lists' highlighted rows look otherwise.
#include "on_screen_fixture.h"
#include "user_input.h"

#include <demo_openings.h>

#include <kopa/rt/window.h>

#include <QImage>

#include <cstdlib>

namespace {

using namespace kopa;

struct Look {
  QRgb row = 0;    // the highlighted row's background, right of its text
  QRgb frame = 0;  // the list's left edge
};

// Colours a person tells apart: not merely a shade that rounding gives.
bool differ(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 60;
}

Look lookOf(QTreeWidget* list) {
  Look l;
  QTreeWidgetItem* item = list->currentItem();
  if (!item) return l;
  QImage rows = list->viewport()->grab().toImage();
  QRect r = list->visualItemRect(item);
  l.row = rows.pixel(list->viewport()->width() - 3, r.center().y());
  l.frame = list->grab().toImage().pixel(0, list->height() / 2);
  return l;
}

class ListFocus : public desk::DemoOnScreenTest {
protected:
  // The window's lists on screen with a row to highlight.
  std::vector<QTreeWidget*> lists() {
    std::vector<QTreeWidget*> out;
    for (const ControlDef& c : driver->top()->definition().controls) {
      auto* tree = qobject_cast<QTreeWidget*>(driver->widget(c.name));
      if (c.kind == ControlKind::List && tree && tree->isVisible() && tree->topLevelItemCount() > 0) out.push_back(tree);
    }
    return out;
  }
};

TEST_F(ListFocus, TheFocusedListShowsAFrameAndItsHighlightedRowDiffersFromTheOthers) {
  int compared = 0;
  for (const kopa2::testing::Opening& o : kopa2::testing::demoOpenings()) {
    SCOPED_TRACE(o.name);
    driver->start([o] { o.run(); });
    if (!driver->top()) continue;
    std::vector<QTreeWidget*> shown = lists();
    for (size_t i = 0; shown.size() > 1 && i < shown.size(); ++i) {
      QTreeWidget* list = shown[i];
      QTreeWidget* other = shown[(i + 1) % shown.size()];
      desk::user::clickRow(list, 1);
      driver->settle();
      const Look focused = lookOf(list);
      desk::user::clickRow(other, 1);
      driver->settle();
      const Look left = lookOf(list);
      const std::string where = list->objectName().toStdString();
      EXPECT_TRUE(differ(focused.row, left.row)) << where << ": the highlighted row looks the same without the focus";
      EXPECT_TRUE(differ(focused.frame, left.frame)) << where << ": no focus frame";
      EXPECT_EQ(lookOf(other).frame, focused.frame) << other->objectName().toStdString();
      ++compared;
    }
    for (int attempt = 0; attempt < 3 && driver->top(); ++attempt) driver->close();
  }
  EXPECT_GT(compared, 10);
}

}  // namespace
