#include "list_widget.h"

#include "grouped_header.h"

#include <kopa/rt/picture.h>

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace kopa::desktop {

namespace {

QString cellText(const std::string& s) { return QString::fromStdString(s).trimmed(); }

constexpr int kWidestPicture = 40;   // characters a column is made wide enough for, at most
constexpr int kRoomSettles = 50;     // ms after the last resize before the page follows it

// A heading wider than its column's values goes over two lines, broken at the blank that
// makes the wider line narrowest.
QString heading(const QString& text, const QFontMetrics& m, int values) {
  if (m.horizontalAdvance(text) <= values) return text;
  int best = -1, narrowest = m.horizontalAdvance(text);
  for (int i = 0; i < text.size(); ++i) {
    if (text[i] != QLatin1Char(' ')) continue;
    int wider = std::max(m.horizontalAdvance(text.left(i).trimmed()), m.horizontalAdvance(text.mid(i + 1).trimmed()));
    if (wider < narrowest) best = i, narrowest = wider;
  }
  return best < 0 ? text : text.left(best).trimmed() + "\n" + text.mid(best + 1).trimmed();
}

int widestLine(const QString& text, const QFontMetrics& m) {
  int w = 0;
  for (const QString& line : text.split('\n')) w = std::max(w, m.horizontalAdvance(line));
  return w;
}

}  // namespace

ListWidget::ListWidget(const ControlDef& def, const DialogUnits& units, int rows, bool bar, QWidget* parent)
    : QTreeWidget(parent), roomWanted_(rows) {
  rendering_ = true;
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setColumnCount(static_cast<int>(def.columns.size()));
  std::vector<QString> groups;
  for (const auto& c : def.columns) groups.push_back(QString::fromStdString(c.group));
  const bool grouped = std::any_of(groups.begin(), groups.end(), [](const QString& g) { return !g.isEmpty(); });
  if (grouped) setHeader(new GroupedHeader(groups, this));
  // Every column is as wide as its picture's characters, its heading and its definition's width;
  // a group's columns together as wide as the group's name.
  const QFontMetrics cells(font()), headings(header()->font());
  const int cellMargin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
  const int headingMargin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
  QStringList headers;
  std::vector<int> widths;
  for (const auto& c : def.columns) {
    int chars = c.picture.empty() ? 0 : std::min(Picture::parse(c.picture).width, kWidestPicture);
    int values = cells.horizontalAdvance(QString(chars, QLatin1Char('0'))) + cellMargin;
    QString h = heading(QString::fromStdString(c.header), headings, values - headingMargin);
    widths.push_back(c.width <= 0 ? 0 : std::max({units.px(c.width), values, widestLine(h, headings) + headingMargin}));
    // Under a group the heading leaves the first line to the group's name.
    if (!c.group.empty()) h = " \n" + h;
    headers << h;
    right_.push_back(c.right);
  }
  for (size_t first = 0; first < groups.size();) {
    size_t last = first;
    while (last + 1 < groups.size() && groups[last + 1] == groups[first]) ++last;
    int across = 0;
    size_t shown = first;
    for (size_t i = first; i <= last; ++i)
      if (widths[i] > 0) across += widths[i], shown = i;
    int name = groups[first].isEmpty() ? 0 : headings.horizontalAdvance(groups[first]) + headingMargin;
    if (across > 0 && across < name) widths[shown] += name - across;
    first = last + 1;
  }
  setHeaderLabels(headers);
  for (int i = 0; i < static_cast<int>(def.columns.size()); ++i) {
    const ColumnDef& c = def.columns[static_cast<size_t>(i)];
    if (c.width <= 0) {
      setColumnHidden(i, true);
      continue;
    }
    setColumnWidth(i, widths[static_cast<size_t>(i)]);
    Qt::Alignment vertical = c.group.empty() ? Qt::AlignVCenter : Qt::AlignBottom;
    headerItem()->setTextAlignment(i, (c.right ? Qt::AlignRight : Qt::AlignLeft) | vertical);
  }
  header()->setStretchLastSection(true);
  // The height of a row, from a row of the list's own font.
  addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("0")}));
  rowHeight_ = std::max(1, sizeHintForRow(0));
  clear();
  if (bar) {
    bar_ = new QScrollBar(Qt::Vertical, parent);
    bar_->setObjectName(QString::fromStdString(def.name) + "/bar");
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->hide();
    connect(bar_, &QScrollBar::actionTriggered, this, &ListWidget::barAction);
    connect(bar_, &QScrollBar::sliderReleased, this, [this] {
      // The thumb dragged to an end goes there; in between, to the rows it stands for.
      if (bar_->value() <= bar_->minimum()) return scroll(EventKind::ScrollTop);
      if (bar_->value() >= bar_->maximum()) return scroll(EventKind::ScrollBottom);
      long long span = std::max(1, bar_->maximum() - bar_->minimum());
      scroll(EventKind::ScrollDrag, static_cast<int>((bar_->value() - bar_->minimum()) * 1000LL / span));
    });
  }
  palette_ = palette();
  showFocus(false);
  roomTimer_.setSingleShot(true);
  roomTimer_.setInterval(kRoomSettles);
  connect(&roomTimer_, &QTimer::timeout, this, &ListWidget::tellRoom);
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now, QTreeWidgetItem*) {
    if (rendering_ || !now || !onRow) return;
    onRow(indexOfTopLevelItem(now) + 1);
  });
  connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem*, int) {
    if (!rendering_ && onAccept) onAccept();
  });
  rendering_ = false;
}

// Room for `rows` rows below the header, and for a horizontal scroll bar should the columns
// need one.
int ListWidget::heightFor(int rows) const {
  return rows * rowHeight_ + header()->sizeHint().height() + 2 * frameWidth() +
         style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

QSize ListWidget::minimumSizeHint() const { return {QTreeWidget::minimumSizeHint().width(), heightFor(roomWanted_)}; }

QSize ListWidget::sizeHint() const {
  int width = 2 * frameWidth();
  for (int i = 0; i < columnCount(); ++i)
    if (!isColumnHidden(i)) width += columnWidth(i);
  return {std::max(width, minimumWidth()), heightFor(roomWanted_)};
}

void ListWidget::setVisible(bool visible) {
  QTreeWidget::setVisible(visible);
  if (bar_) bar_->setVisible(visible && paged_);
}

int ListWidget::roomForRows() const { return std::max(1, viewport()->height() / rowHeight_); }

void ListWidget::tellRoom() {
  roomTimer_.stop();
  if (!paged_ || !isVisible() || !onRows) return;
  int room = roomForRows();
  if (room == toldRoom_) return;
  toldRoom_ = room;
  onRows(room);
}

void ListWidget::resizeEvent(QResizeEvent* e) {
  QTreeWidget::resizeEvent(e);
  if (paged_ && !rendering_) roomTimer_.start();
}

void ListWidget::render(const ControlState& state) {
  rendering_ = true;
  menu_ = state.menu;
  if (state.rows != rows_) {
    rows_ = state.rows;
    clear();
    QList<QTreeWidgetItem*> items;
    for (const auto& r : rows_) {
      auto* item = new QTreeWidgetItem;
      for (int i = 0; i < static_cast<int>(r.size()) && i < columnCount(); ++i) {
        item->setText(i, cellText(r[i]));
        if (i < static_cast<int>(right_.size()) && right_[i])
          item->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
      }
      items << item;
    }
    addTopLevelItems(items);
    // A value wider than its picture widens its column rather than be cut: as wide as the style
    // draws the widest value shown.
    for (int i = 0; i < columnCount(); ++i) {
      int needed = sizeHintForColumn(i);
      if (!isColumnHidden(i) && columnWidth(i) < needed) setColumnWidth(i, needed);
    }
  }
  int row = state.row;
  if (row >= 1 && row <= topLevelItemCount()) {
    QTreeWidgetItem* item = topLevelItem(row - 1);
    if (currentItem() != item) setCurrentItem(item);
    scrollToItem(item);
  } else if (currentItem()) {
    setCurrentItem(nullptr);
  }
  paged_ = bar_ && state.paged;
  if (bar_) {
    // The page is shown whole; the bar beside it stands for the whole list.
    setVerticalScrollBarPolicy(paged_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    bar_->setVisible(paged_ && !isHidden());
    // The same state drawn again keeps what was found since it was taken.
    if (state.drawing != drawing_) {
      drawing_ = state.drawing;
      before_ = state.before;
      total_ = state.total;
    }
    placeBar();
  }
  rendering_ = false;
}

void ListWidget::showPlace(long drawing, size_t before, size_t total) {
  if (!bar_ || drawing != drawing_) return;
  before_ = before;
  total_ = total;
  placeBar();
}

void ListWidget::placeBar() {
  // A bar's numbers are ints: a longer list is drawn to scale.
  constexpr size_t kMost = 1u << 30;
  size_t scale = total_ / kMost + 1;
  QSignalBlocker block(bar_);
  int page = std::max({roomForRows(), static_cast<int>(rows_.size()), 1});
  int total = static_cast<int>(total_ / scale);
  bar_->setRange(0, std::max(0, total - page));
  bar_->setPageStep(page);
  bar_->setValue(static_cast<int>(before_ / scale));
  bar_->setEnabled(total > page);
}

void ListWidget::barAction(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: return scroll(EventKind::ScrollDown);
    case QAbstractSlider::SliderSingleStepSub: return scroll(EventKind::ScrollUp);
    case QAbstractSlider::SliderPageStepAdd: return scroll(EventKind::PageDown);
    case QAbstractSlider::SliderPageStepSub: return scroll(EventKind::PageUp);
    case QAbstractSlider::SliderToMinimum: return scroll(EventKind::ScrollTop);
    case QAbstractSlider::SliderToMaximum: return scroll(EventKind::ScrollBottom);
    default: return;  // dragging the thumb: judged when it is let go
  }
}

int ListWidget::highlighted() const {
  QTreeWidgetItem* item = currentItem();
  return item ? indexOfTopLevelItem(item) + 1 : 0;
}

void ListWidget::highlight(int row) {
  if (row < 1 || row > topLevelItemCount()) return;
  QTreeWidgetItem* item = topLevelItem(row - 1);
  if (currentItem() == item) {
    if (onRow) onRow(row);  // highlighting the current row again is still a choice
    return;
  }
  setCurrentItem(item);
}

void ListWidget::scroll(EventKind how, int at) {
  if (onScroll) onScroll(how, at);
}

void ListWidget::contextMenuEvent(QContextMenuEvent* e) {
  // A right click on a row highlights it first, as a left click would. The scroll area hands
  // the event on with the viewport's coordinates.
  if (e->reason() == QContextMenuEvent::Mouse) {
    if (QTreeWidgetItem* item = itemAt(e->pos()); item && item != currentItem()) setCurrentItem(item);
    showMenu(e->pos());
  } else {
    QTreeWidgetItem* item = currentItem();
    showMenu(item ? visualItemRect(item).center() : QPoint(0, 0));
  }
  e->accept();
}

void ListWidget::showMenu(QPoint at) {
  if (menu_.empty() || !onMenu) return;
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (const MenuItem& item : menu_) {
    QAction* a = menu->addAction(QString::fromStdString(item.text));
    a->setEnabled(item.enabled);
    connect(a, &QAction::triggered, this, [this, item] {
      if (onMenu) onMenu(item);
    });
  }
  menu->popup(viewport()->mapToGlobal(at));
}

void ListWidget::keyPressEvent(QKeyEvent* e) {
  // The context-menu key, or Shift+F10, opens the popup menu on the highlighted row.
  if (e->key() == Qt::Key_Menu || (e->key() == Qt::Key_F10 && e->modifiers() == Qt::ShiftModifier)) {
    QTreeWidgetItem* item = currentItem();
    showMenu(item ? visualItemRect(item).center() : QPoint(0, 0));
    return;
  }
  int row = highlighted();
  int last = topLevelItemCount();
  bool ctrl = e->modifiers() & Qt::ControlModifier;
  switch (e->key()) {
    case Qt::Key_Down:
      if (row == last) return scroll(EventKind::ScrollDown);
      break;
    case Qt::Key_Up:
      if (row <= 1) return scroll(EventKind::ScrollUp);
      break;
    case Qt::Key_PageDown:
      if (row == last) return scroll(EventKind::PageDown);
      break;
    case Qt::Key_PageUp:
      if (row <= 1) return scroll(EventKind::PageUp);
      break;
    case Qt::Key_Home:
      if (ctrl) return scroll(EventKind::ScrollTop);
      break;
    case Qt::Key_End:
      if (ctrl) return scroll(EventKind::ScrollBottom);
      break;
    default: break;
  }
  QTreeWidget::keyPressEvent(e);
}

void ListWidget::keyboardSearch(const QString& text) {
  if (onTyped && !text.isEmpty()) onTyped(text);
}

void ListWidget::focusInEvent(QFocusEvent* e) {
  // Getting the focus highlights no row by itself: only the user or the procedure does.
  bool none = !currentItem();
  bool was = rendering_;
  rendering_ = rendering_ || none;
  QTreeWidget::focusInEvent(e);
  if (none && currentItem()) setCurrentItem(nullptr);
  rendering_ = was;
  showFocus(true);
}

void ListWidget::focusOutEvent(QFocusEvent* e) {
  QTreeWidget::focusOutEvent(e);
  // Its popup menu, or another program, does not take the list out of the user's hands.
  if (e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason) showFocus(false);
}

// The list the user is in shows it: a frame in the highlight colour, and its highlighted row in
// that colour; another list's highlighted row is grey with dark text.
void ListWidget::showFocus(bool focused) {
  focused_ = focused;
  QPalette p = palette_;
  if (!focused) {
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
      p.setColor(g, QPalette::Highlight, palette_.color(g, QPalette::Midlight).darker(115));
      p.setColor(g, QPalette::HighlightedText, palette_.color(g, QPalette::Text));
    }
  }
  setPalette(p);
  update();
}

bool ListWidget::event(QEvent* e) {
  bool taken = QTreeWidget::event(e);
  if (e->type() == QEvent::Paint && focused_) {
    QPainter painter(this);
    QPen pen(palette_.color(QPalette::Active, QPalette::Highlight));
    const int width = std::max(2, frameWidth());
    pen.setWidth(width);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
  }
  return taken;
}

void ListWidget::wheelEvent(QWheelEvent* e) {
  QScrollBar* bar = verticalScrollBar();
  int dy = e->angleDelta().y();
  if (dy < 0 && bar->value() >= bar->maximum()) return scroll(EventKind::ScrollDown);
  if (dy > 0 && bar->value() <= bar->minimum()) return scroll(EventKind::ScrollUp);
  QTreeWidget::wheelEvent(e);
}

}  // namespace kopa::desktop
