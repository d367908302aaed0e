#pragma once

namespace kopa {

enum class EventKind {
  None,
  Accepted,      // a control's value was accepted (entry left, button pressed, item chosen)
  NewSelection,  // another row of a list or another tab of a sheet became current
  Selected,      // a control got the focus
  AlertKey,      // an alerted key was pressed (window event; `control` is the focused control)
  CloseWindow,   // the close box, or posted by a procedure
  OpenWindow,
  ScrollUp, ScrollDown, PageUp, PageDown, ScrollTop, ScrollBottom,  // lists
  ScrollDrag,    // a list's scroll-bar thumb was dragged and let go (`thumb` says where)
  Toolbar,       // a toolbar button was pressed (window event; `tool` is its id)
};

struct Event {
  EventKind kind = EventKind::None;
  int control = 0;  // control number, 0 for window events
  int keycode = 0;  // AlertKey
  int tool = 0;     // Toolbar
  int thumb = 0;    // ScrollDrag: where the thumb was let go, in thousandths of the way down
};

// Key codes: virtual-key code plus 512 for Ctrl and 1024 for Alt.
inline constexpr int kCtrl = 512;
inline constexpr int kAlt = 1024;
inline constexpr int EscKey = 0x1B;
inline constexpr int F1Key = 0x70;
inline constexpr int AltF11 = 1146;
inline constexpr int AltF12 = 1147;
inline constexpr int CtrlQuote = 734;  // Ctrl with virtual key 0xDE
inline constexpr int CtrlH = 584;

}  // namespace kopa
