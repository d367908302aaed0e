#pragma once
// A list control: the columns of its definition and the rows of the page the procedure's list
// holds. Moving past the first or last row of the page asks the procedure for the next page. A
// list read a page at a time shows its page whole and, beside it, a scroll bar of the whole
// list whose thumb stands where the page stands (as the procedure finds it, after the page is
// shown); the thumb dragged and let go asks for the rows it stands for; the page follows the
// rows the list has room for.
#include "dialog_units.h"
#include "window_state.h"

#include <kopa/rt/event.h>
#include <kopa/rt/window_def.h>

#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <vector>

class QScrollBar;

namespace kopa::desktop {

class ListWidget : public QTreeWidget {
  Q_OBJECT
public:
  // `rows`: the rows it has room for at least. `bar`: the scroll bar of the whole list stands
  // beside it (the window lays it out), else the list scrolls its page by itself.
  ListWidget(const ControlDef& def, const DialogUnits& units, int rows, bool bar, QWidget* parent);

  void render(const ControlState& state);  // emits nothing
  // Where the page stands, found since the drawing `drawing` (a later one has its own).
  void showPlace(long drawing, size_t before, size_t total);
  int highlighted() const;                 // 1-based; 0 none
  void highlight(int row);                 // as the user would: emits onRow
  QScrollBar* pageBar() const { return bar_; }  // nullptr: none
  int roomForRows() const;                 // whole rows the list has room for now
  // After a drawing: tells onRows the room the list has, when it changed.
  void tellRoom();

  std::function<void(int row)> onRow;       // the user highlighted a row (1-based)
  // A scroll of the list; a thumb let go between the ends: ScrollDrag, `at` thousandths of the way down.
  std::function<void(EventKind how, int at)> onScroll;
  std::function<void()> onAccept;           // double click or Enter on a row
  std::function<void(int rows)> onRows;     // the room for rows changed (paged lists)

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  void setVisible(bool visible) override;
  std::function<void(const MenuItem&)> onMenu;  // an entry chosen in the list's popup menu
  std::function<void(const QString& text)> onTyped;  // printable keys typed on the list

  // The list never searches the rows it shows for what is typed: that goes to onTyped.
  void keyboardSearch(const QString& text) override;

protected:
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool event(QEvent* e) override;  // the focus frame over the list's own frame

private:
  void scroll(EventKind how, int at = 0);
  void barAction(int action);
  void placeBar();
  int heightFor(int rows) const;
  void showMenu(QPoint at);  // the popup menu, at a point of the viewport
  void showFocus(bool focused);  // the highlighted row's colours and the frame
  std::vector<bool> right_;
  std::vector<std::vector<std::string>> rows_;
  int roomWanted_ = 0;   // the rows it was made with room for
  int rowHeight_ = 0;
  int toldRoom_ = 0;     // the room last told
  size_t before_ = 0, total_ = 0;  // where the bar stands: the rows before the page, in all
  long drawing_ = -1;              // of the state they came with
  bool paged_ = false;
  QScrollBar* bar_ = nullptr;
  QTimer roomTimer_;     // a resize tells the room once the user stops
  std::vector<MenuItem> menu_;
  bool rendering_ = false;
  bool focused_ = false;
  QPalette palette_;  // the colours of a focused list
};

}  // namespace kopa::desktop
