#pragma once
// What a window looks like at one moment, copied on the procedure's thread so that the GUI
// thread can draw it without touching the window itself.
#include <kopa/rt/window.h>

#include <array>
#include <string>
#include <vector>

namespace kopa::desktop {

struct ControlState {
  std::string text;
  bool hidden = false;
  bool disabled = false;
  bool required = false;
  bool readOnly = false;
  int selected = 0;
  std::string from;
  int parent = 0;
  int tabIndex = 0;
  bool bound = false;  // shows a variable
  // Entries, text boxes and combos: the characters that can be typed (the narrower of a text
  // picture and a text field it shows; a combo's items fit besides); 0: no such limit.
  int typingLimit = 0;
  // Lists: the rows of the current page, one text per column.
  bool hasList = false;
  std::vector<std::vector<std::string>> rows;
  int row = 0;  // highlighted row, 1-based; 0 none
  // A list read a page at a time: where its page stands in the whole list, as known when the
  // state was taken; `drawing` tells the waits of its thread apart, so that what the counting
  // found since (ListWidget::showPlace) outlives a redraw of the same state.
  bool paged = false;
  size_t before = 0, total = 0;
  long drawing = 0;
  std::vector<MenuItem> menu;  // its popup menu now
  int locatorEntry = 0;        // where what is typed on it goes (0: nowhere)
  std::vector<int> buttons;    // the buttons that act on its rows
};

struct WindowState {
  std::string title;               // as shown: a form in view mode says "Consulta"
  bool viewOnly = false;           // a form in view mode
  std::array<std::string, 4> status;
  int x = 0, y = 0, w = 0, h = 0;  // dialog units
  bool place = false;              // the procedure changed the position: move the window there
  int focus = 0;
  KeyAlerts alerts;  // alerted key codes, with the control they belong to
  std::vector<std::pair<int, int>> keyButtons;  // key code, the button it presses
  std::vector<ToolButton> tools;       // the window's toolbar
  std::vector<ControlState> controls;  // by control number - 1
};

WindowState takeState(Window& window);

// The text a control shows when the procedure set none: a literal display keeps its
// definition's text.
std::string shownText(const ControlDef& def, const ControlState& state);

}  // namespace kopa::desktop
