/*
 * Paints each group's name over the header's ordinary sections, taking neighbouring columns with
 * equal names as one run.
 */
#include "grouped_header.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace kopa::desktop {

GroupedHeader::GroupedHeader(std::vector<QString> groups, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), groups_(std::move(groups)) {}

// One line of the header's font, with the style's header margin above and below it.
int GroupedHeader::bandHeight() const {
  return fontMetrics().height() + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
}

void GroupedHeader::paintEvent(QPaintEvent* e) {
  // The base class paints first, as its sections would otherwise cover the bands.
  QHeaderView::paintEvent(e);
  // The sections of a group leave their first line blank: the group's band covers it.
  QPainter painter(viewport());
  const int count = static_cast<int>(groups_.size());
  for (int first = 0; first < count;) {
    // Groups "", "Vigencia", "Vigencia" give the runs 0-0 and 1-2; a name that returns after
    // another group starts a second band.
    int last = first;
    while (last + 1 < count && groups_[static_cast<size_t>(last + 1)] == groups_[static_cast<size_t>(first)]) ++last;
    const QString& group = groups_[static_cast<size_t>(first)];
    int left = -1, right = -1;
    // A run without a name, or with every column hidden, leaves `left` at -1 and draws nothing.
    for (int i = first; i <= last && !group.isEmpty(); ++i) {
      if (isSectionHidden(i)) continue;
      int x = sectionViewportPosition(i);
      if (left < 0) left = x;
      right = x + sectionSize(i);
    }
    if (left >= 0) {
      QStyleOptionHeader option;
      initStyleOption(&option);
      option.rect = QRect(left, 0, right - left, bandHeight());
      option.text = group;
      option.textAlignment = Qt::AlignCenter;
      option.position = QStyleOptionHeader::Middle;
      style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    }
    first = last + 1;
  }
}

}  // namespace kopa::desktop
