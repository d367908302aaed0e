// Every window of the module on screen over the demo data, as a clerk reads it: each prompt
// beside the entry it labels, the Tab key in window order, main lists of ten rows or more,
// columns as wide as their pictures, headings and values, tab bars whole. Each window and each
// tab of it is saved as a picture in the build folder (tests/desktop-windows/), for a person to look at.
#include "demo_windows.h"


#include <kopa/rt/picture.h>
#include <kopa/rt/window.h>

#include <QHeaderView>
#include <QTabBar>
#include <QTabWidget>

#include <filesystem>
#include <set>

namespace {

using namespace kopa;

QRect onWindow(const QWidget* w) { return {w->mapTo(w->window(), QPoint(0, 0)), w->size()}; }
bool sameRow(const QRect& a, const QRect& b) { return a.top() < b.bottom() && b.top() < a.bottom(); }
QString shown(const std::string& s) { return QString::fromStdString(s).remove('&'); }

class EveryWindow : public desk::DemoOnScreenTest {
protected:
  void SetUp() override {
    DemoOnScreenTest::SetUp();
    std::filesystem::create_directories("desktop-windows");
  }

  const WindowDef& definition() { return driver->top()->definition(); }
  QWidget* shownWidget(int n) {
    QWidget* w = driver->widget(definition().controls[static_cast<size_t>(n - 1)].name);
    return w && w->isVisible() ? w : nullptr;
  }
  void checkWindow(const std::string& picture);
  void checkPrompts();
  void checkTabOrder();
  void checkLists();
  void checkTabBars();
};

// Each field's label (its first prompt or text) stands left of it on its row, nothing between.
void EveryWindow::checkPrompts() {
  const WindowDef& def = definition();
  const int count = static_cast<int>(def.controls.size());
  std::set<int> labelled;
  for (int n = 1; n <= count; ++n) {
    const ControlDef& c = def.controls[static_cast<size_t>(n - 1)];
    if (c.kind != ControlKind::Prompt && !(c.kind == ControlKind::Display && c.use.empty())) continue;
    int field = labelledControl(def, n);
    if (!field || !labelled.insert(field).second) continue;  // a second one stands after it
    QWidget* label = shownWidget(n);
    QWidget* entry = shownWidget(field);
    if (!label || !entry) continue;
    QRect l = onWindow(label), f = onWindow(entry);
    const std::string pair = c.name + " / " + def.controls[static_cast<size_t>(field - 1)].name;
    if (def.controls[static_cast<size_t>(field - 1)].kind == ControlKind::List) {
      // A caption stands right above its list.
      EXPECT_LE(l.bottom(), f.top()) << pair << " not above its list";
      EXPECT_LT(f.top() - l.bottom(), l.height()) << pair << " away from its list";
      EXPECT_TRUE(l.left() < f.right() && f.left() < l.right()) << pair << " beside its list";
      continue;
    }
    EXPECT_TRUE(sameRow(l, f)) << pair << " not on one row";
    EXPECT_LT(l.right(), f.left()) << pair << " not left of its entry";
    QRect between(QPoint(l.right() + 1, std::max(l.top(), f.top())), QPoint(f.left() - 1, std::min(l.bottom(), f.bottom())));
    for (int k = 1; k <= count && between.isValid(); ++k) {
      QWidget* other = k == n || k == field ? nullptr : shownWidget(k);
      ControlKind kind = def.controls[static_cast<size_t>(k - 1)].kind;
      if (!other || kind == ControlKind::Sheet || kind == ControlKind::Tab || kind == ControlKind::Group ||
          kind == ControlKind::Option)
        continue;
      EXPECT_FALSE(onWindow(other).intersects(between)) << def.controls[static_cast<size_t>(k - 1)].name << " stands between " << pair;
    }
  }
}

// Within each tab page, group or window body the Tab key goes down the rows and, on one row,
// from left to right.
void EveryWindow::checkTabOrder() {
  QWidget* view = driver->topView();
  std::vector<QWidget*> chain;
  for (QWidget* w = view->nextInFocusChain(); w && w != view; w = w->nextInFocusChain()) {
    if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
    QWidget* control = w;
    while (control && !control->objectName().startsWith('?')) control = control->parentWidget();  // a combo's entry
    if (control && (chain.empty() || chain.back() != control)) chain.push_back(control);
  }
  for (size_t i = 1; i < chain.size(); ++i) {
    QWidget *a = chain[i - 1], *b = chain[i];
    if (a->parentWidget() != b->parentWidget()) continue;
    QRect ra = onWindow(a), rb = onWindow(b);
    bool inOrder = sameRow(ra, rb) ? rb.left() > ra.left() : rb.top() > ra.top();
    EXPECT_TRUE(inOrder) << "Tab goes from " << a->objectName().toStdString() << " to "
                         << b->objectName().toStdString();
  }
}

// The main list shows rows of the demo data and has room for ten or more; no column is narrower
// than its picture, its heading or a value it shows, no header group narrower than its name; no
// list carries a tip over its rows.
void EveryWindow::checkLists() {
  const WindowDef& def = definition();
  int main = controlNumber(def, "?Browse:1");
  for (int n = 1; n <= static_cast<int>(def.controls.size()); ++n) {
    const ControlDef& c = def.controls[static_cast<size_t>(n - 1)];
    if (c.kind != ControlKind::List) continue;
    if (!main) main = n;
    auto* list = qobject_cast<QTreeWidget*>(shownWidget(n));
    if (!list) continue;
    EXPECT_TRUE(list->toolTip().isEmpty()) << c.name << " carries the tip \"" << list->toolTip().toStdString() << "\"";
    if (n == main) {
      ASSERT_GT(list->topLevelItemCount(), 0) << c.name << " shows no row of the demo data";
      EXPECT_GE(list->viewport()->height() / list->sizeHintForRow(0), 10) << c.name << " shows fewer than ten rows";
    }
    const int margin = 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    QFontMetrics heading(list->header()->font()), cells(list->font());
    // A header group's name, drawn once across its columns, fits across them.
    for (size_t first = 0; first < c.columns.size();) {
      size_t last = first;
      while (last + 1 < c.columns.size() && c.columns[last + 1].group == c.columns[first].group) ++last;
      int across = 0;
      for (size_t col = first; col <= last; ++col)
        if (!list->isColumnHidden(static_cast<int>(col))) across += list->columnWidth(static_cast<int>(col));
      if (!c.columns[first].group.empty()) {
        EXPECT_GE(across, heading.horizontalAdvance(QString::fromStdString(c.columns[first].group)) + margin)
            << c.name << " group \"" << c.columns[first].group << "\" cut";
      }
      first = last + 1;
    }
    for (int col = 0; col < static_cast<int>(c.columns.size()); ++col) {
      if (list->isColumnHidden(col)) continue;
      const ColumnDef& column = c.columns[static_cast<size_t>(col)];
      int width = list->columnWidth(col);
      std::string where = c.name + " column " + std::to_string(col + 1) + " \"" + column.header + "\"";
      for (const QString& line : list->headerItem()->text(col).split('\n'))
        EXPECT_GE(width, heading.horizontalAdvance(line) + margin) << where << ": heading cut";
      int chars = std::min(Picture::parse(column.picture).width, 40);
      EXPECT_GE(width, cells.horizontalAdvance(QString(chars, QLatin1Char('0')))) << where << ": narrower than " << column.picture;
      // No value drawn elided: each cell as wide as the style draws its whole text.
      for (int r = 0; r < list->topLevelItemCount(); ++r) {
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.font = list->font();
        option.features = QStyleOptionViewItem::HasDisplay;
        option.text = list->topLevelItem(r)->text(col);
        const int drawn = list->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), list).width();
        EXPECT_GE(width, std::max(drawn, cells.horizontalAdvance(option.text) + margin))
            << where << ": \"" << option.text.toStdString() << "\" cut";
      }
    }
  }
}

// Every tab of a sheet shows its name whole inside the sheet.
void EveryWindow::checkTabBars() {
  for (auto* sheet : driver->topView()->findChildren<QTabWidget*>()) {
    if (!sheet->isVisible()) continue;
    QTabBar* bar = sheet->tabBar();
    EXPECT_LE(onWindow(bar).right(), onWindow(sheet).right()) << sheet->objectName().toStdString();
    for (int i = 0; i < bar->count(); ++i) {
      if (!bar->isTabVisible(i)) continue;
      QRect tab = bar->tabRect(i);
      EXPECT_LE(tab.right(), bar->width()) << sheet->objectName().toStdString() << " tab " << i + 1;
      EXPECT_GE(tab.width(), bar->fontMetrics().horizontalAdvance(shown(bar->tabText(i).toStdString())))
          << sheet->objectName().toStdString() << " tab " << i + 1 << " cut";
    }
  }
}

void EveryWindow::checkWindow(const std::string& picture) {
  EXPECT_TRUE(driver->screenshot("desktop-windows/" + picture + ".png"));
  checkPrompts();
  checkTabOrder();
  checkLists();
  checkTabBars();
}

TEST_F(EveryWindow, ReadsAsAClerkExpects) {
  desk::onEveryWindowsTabs(*driver, [&](const std::string& name, int sheet, int tab) {
    const std::string picture = name.substr(name.find(':') + 1);
    checkWindow(sheet ? picture + "-" + std::to_string(sheet) + "-" + std::to_string(tab) : picture);
  });
}

}  // namespace
