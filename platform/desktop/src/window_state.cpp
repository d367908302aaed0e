/*
 * Copies a live window into a plain WindowState and works out how many characters a typed control
 * accepts. takeState walks the controls in number order, asks typingLimit about those typed into,
 * and copies a list's rows as text. shownText then needs only that copy and the control's
 * definition, not the window.
 */
#include "window_state.h"

#include <algorithm>

namespace kopa::desktop {

namespace {

// A number, date or time is judged when the entry is left: what is typed is not what is stored.
int typingLimit(const Control& c) {
  const Picture p = c.picture();
  if (p.kind != Picture::Kind::None && p.kind != Picture::Kind::Text) return 0;
  int limit = p.kind == Picture::Kind::Text ? p.width : 0;
  if (c.variable && c.variable->traits().isText()) {
    int capacity = c.variable->traits().capacity();
    // The narrower limit wins: picture width 10 and capacity 6 give 6. A capacity of 0 or less
    // sets none.
    if (capacity > 0 && (limit == 0 || capacity < limit)) limit = capacity;
  }
  // Zero must return before the items are measured, or the longest item would become a limit where
  // there was none.
  if (limit == 0 || c.kind() != ControlKind::Combo) return limit;
  // A combo's entry shows its items whole, whatever may be typed beside them.
  for (const ListItem& item : parseItems(c.from)) limit = std::max(limit, static_cast<int>(textLength(item.text)));
  return limit;
}

}  // namespace

WindowState takeState(Window& window) {
  WindowState s;
  s.title = window.shownTitle();
  s.viewOnly = window.viewOnly;
  for (size_t i = 0; i < s.status.size(); ++i) s.status[i] = window.status[i];
  s.x = window.x;
  s.y = window.y;
  s.w = window.w;
  s.h = window.h;
  s.focus = window.focus();
  s.alerts = window.alerts();
  s.keyButtons = window.keyButtons();
  s.tools = window.tools;
  s.controls.reserve(window.count());
  // Hidden controls are copied too, so control n stays at index n - 1.
  for (int n = 1; n <= window.count(); ++n) {
    Control& c = window.control(n);
    ControlState cs;
    cs.text = c.text;
    cs.hidden = c.hidden;
    cs.disabled = c.disabled;
    cs.required = c.required;
    cs.readOnly = c.readOnly;
    cs.selected = c.selected;
    cs.from = c.from;
    cs.parent = c.parent;
    cs.tabIndex = c.tabIndex;
    cs.bound = c.variable != nullptr;
    if (c.kind() == ControlKind::Entry || c.kind() == ControlKind::TextBox || c.kind() == ControlKind::Combo)
      cs.typingLimit = typingLimit(c);
    // A list control with no list attached keeps hasList false and its rows empty.
    if (c.kind() == ControlKind::List && c.list) {
      cs.hasList = true;
      size_t count = c.list->rowCount();
      cs.rows.reserve(count);
      for (size_t r = 0; r < count; ++r) cs.rows.push_back(c.list->cells(r));
      cs.row = c.list->selectedRow();
      cs.paged = c.list->position(cs.before, cs.total);
      cs.menu = c.list->menu();
      cs.locatorEntry = c.list->locatorEntry();
      cs.buttons = c.list->buttons();
    }
    s.controls.push_back(std::move(cs));
  }
  return s;
}

std::string shownText(const ControlDef& def, const ControlState& state) {
  // A bound display whose variable is empty stays blank; only an unbound one falls back to the
  // definition.
  if (def.kind == ControlKind::Display && !state.bound && state.text.empty()) return def.text;
  return state.text;
}

}  // namespace kopa::desktop
