#pragma once
// A list control: the columns of its definition and the rows of the page the procedure's list
// holds. Moving past the first or last row of the page asks the procedure for the next page.
#include "dialog_units.h"
#include "window_state.h"

#include <kopa/rt/event.h>
#include <kopa/rt/window_def.h>

#include <QTreeWidget>

#include <functional>
#include <vector>

namespace kopa::desktop {

class ListWidget : public QTreeWidget {
  Q_OBJECT
public:
  ListWidget(const ControlDef& def, const DialogUnits& units, QWidget* parent);

  void render(const ControlState& state);  // emits nothing
  int highlighted() const;                 // 1-based; 0 none
  void highlight(int row);                 // as the user would: emits onRow

  std::function<void(int row)> onRow;       // the user highlighted a row (1-based)
  std::function<void(EventKind how)> onScroll;
  std::function<void()> onAccept;           // double click or Enter on a row

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

private:
  void scroll(EventKind how);
  std::vector<bool> right_;
  std::vector<std::vector<std::string>> rows_;
  bool rendering_ = false;
};

}  // namespace kopa::desktop
