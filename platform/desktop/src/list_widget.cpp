#include "list_widget.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace kopa::desktop {

namespace {
QString cellText(const std::string& s) { return QString::fromStdString(s).trimmed(); }
}  // namespace

ListWidget::ListWidget(const ControlDef& def, const DialogUnits& units, QWidget* parent)
    : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setColumnCount(static_cast<int>(def.columns.size()));
  QStringList headers;
  bool grouped = false;
  for (const auto& c : def.columns) grouped = grouped || !c.group.empty();
  for (const auto& c : def.columns) {
    // A header group stands over its columns as a first header line.
    QString h = QString::fromStdString(c.header);
    if (grouped) h = QString::fromStdString(c.group) + "\n" + h;
    headers << h;
    right_.push_back(c.right);
  }
  setHeaderLabels(headers);
  for (int i = 0; i < static_cast<int>(def.columns.size()); ++i) {
    const ColumnDef& c = def.columns[i];
    if (c.width <= 0) {
      setColumnHidden(i, true);
      continue;
    }
    setColumnWidth(i, units.px(c.width));
    headerItem()->setTextAlignment(i, (c.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  }
  header()->setStretchLastSection(true);
  connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* now, QTreeWidgetItem*) {
    if (rendering_ || !now || !onRow) return;
    onRow(indexOfTopLevelItem(now) + 1);
  });
  connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem*, int) {
    if (!rendering_ && onAccept) onAccept();
  });
}

void ListWidget::render(const ControlState& state) {
  rendering_ = true;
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
  }
  int row = state.row;
  if (row >= 1 && row <= topLevelItemCount()) {
    QTreeWidgetItem* item = topLevelItem(row - 1);
    if (currentItem() != item) setCurrentItem(item);
    scrollToItem(item);
  } else if (currentItem()) {
    setCurrentItem(nullptr);
  }
  rendering_ = false;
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

void ListWidget::scroll(EventKind how) {
  if (onScroll) onScroll(how);
}

void ListWidget::keyPressEvent(QKeyEvent* e) {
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

void ListWidget::focusInEvent(QFocusEvent* e) {
  // Getting the focus highlights no row by itself: only the user or the procedure does.
  bool none = !currentItem();
  bool was = rendering_;
  rendering_ = rendering_ || none;
  QTreeWidget::focusInEvent(e);
  if (none && currentItem()) setCurrentItem(nullptr);
  rendering_ = was;
}

void ListWidget::wheelEvent(QWheelEvent* e) {
  QScrollBar* bar = verticalScrollBar();
  int dy = e->angleDelta().y();
  if (dy < 0 && bar->value() >= bar->maximum()) return scroll(EventKind::ScrollDown);
  if (dy > 0 && bar->value() <= bar->minimum()) return scroll(EventKind::ScrollUp);
  QTreeWidget::wheelEvent(e);
}

}  // namespace kopa::desktop
