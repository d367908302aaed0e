#pragma once
// The header of a list whose columns stand in groups ("Vigencia" over "Del" and "Al"): each
// group's name is drawn once, across its columns, above their own headings.
#include <QHeaderView>
#include <QString>

#include <vector>

namespace kopa::desktop {

class GroupedHeader : public QHeaderView {
  Q_OBJECT
public:
  // `groups`: each column's group, "" for none.
  GroupedHeader(std::vector<QString> groups, QWidget* parent);

  int bandHeight() const;  // the line the group names take at the top

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  std::vector<QString> groups_;
};

}  // namespace kopa::desktop
