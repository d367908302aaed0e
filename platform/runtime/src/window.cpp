/*
 * Holds the live state of one window: its controls, the variables bound to them, the focus and a
 * queue of pending events. Controls are numbered from 1 in definition order, and 0 stands for
 * none. Values travel two ways: display copies bound variables into text and selected, and update
 * writes controls marked dirty back. nextEvent drains the queue first, then asks the Display for a
 * user action and hands it to apply, which checks it, changes the control and posts the resulting
 * event. Since apply stores a typed or pressed value before posting, whoever receives the event
 * finds the bound variable already changed.
 */
#include <kopa/rt/window.h>
#include <kopa/rt/user_action.h>

#include <kopa/rt/programmer_error.h>

#include <algorithm>
#include <cassert>

namespace kopa {

// Splits on bars; a part starting with # replaces the code of the item before it.
// "Alta|#A|Baja|#B" gives two items, Alta with code A and Baja with code B. An empty part between
// bars is an item of its own, but an empty string or the nothing after a final bar adds none, so
// "A|" gives one item.
std::vector<ListItem> parseItems(std::string_view from) {
  std::vector<ListItem> items;
  size_t start = 0;
  while (start <= from.size()) {
    size_t bar = from.find('|', start);
    std::string part(from.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    // With no item before it, a part starting with # has nothing to give a code to and becomes an
    // ordinary item, # included.
    if (!part.empty() && part[0] == '#' && !items.empty()) {
      items.back().code = part.substr(1);
    } else if (!(part.empty() && bar == std::string_view::npos && start == from.size())) {
      // The text doubles as the code until a # part says otherwise, so a plain list stores what it
      // shows.
      items.push_back({part, part});
    }
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return items;
}

// An Option counts as data while its Radio controls do not: the group holds the variable and the
// radios are its choices. Display is left out too, so display() has to name it separately.
bool Control::isData() const {
  switch (kind()) {
    case ControlKind::Entry:
    case ControlKind::TextBox:
    case ControlKind::Spin:
    case ControlKind::DropList:
    case ControlKind::Combo:
    case ControlKind::Check:
    case ControlKind::Option: return true;
    default: return false;
  }
}

// An Option refuses the focus because its radios take it. Kinds not listed here accept it, so a
// new passive kind must be added to the list or select will stop on it.
bool Control::takesFocus() const {
  switch (kind()) {
    case ControlKind::Prompt:
    case ControlKind::Display:
    case ControlKind::Sheet:
    case ControlKind::Tab:
    case ControlKind::Group:
    case ControlKind::Option: return false;
    default: return true;
  }
}

// Keeps a pointer to def, not a copy, so the definition must outlive the window. The passes run in
// order: controls are created, then linked to their containers, then sheets get their first tab,
// and last the variables are shown.
Window::Window(const WindowDef& def, Resolver resolve) : def_(&def) {
  title = def.title;
  x = def.x; y = def.y; w = def.w; h = def.h;
  int n = 0;
  for (const auto& cd : def.controls) {
    auto c = std::make_unique<Control>(cd, ++n);
    c->hidden = cd.attrs & AttrHidden;
    c->disabled = cd.attrs & AttrDisabled;
    c->required = cd.attrs & AttrRequired;
    c->readOnly = cd.attrs & AttrReadOnly;
    c->from = cd.from;
    // Without a resolver the controls stay unbound; display and update skip a control that has no
    // variable.
    if (!cd.use.empty() && resolve) {
      c->variable = resolve(cd.use);
      if (!c->variable) programmerError("la ventana " + def.id + " enlaza " + cd.name + " con " + cd.use + ", que no existe");
    }
    // Data controls and bound displays show their variable; the rest their caption or literal.
    if (c->isData() || (cd.kind == ControlKind::Display && !cd.use.empty())) c->text.clear();
    else c->text = cd.text;
    // The key has the same clipped, upper-case form that find builds, so lookups ignore case.
    byName_.emplace(upper(clip(cd.name)), n);  // the first of a name is the one found
    controls_.push_back(std::move(c));
  }
  // Containers by name; tabs numbered within their sheet.
  for (auto& c : controls_) {
    // Linking waits until the controls all exist, so a container may come after its contents in
    // the definition.
    if (c->def().parent.empty()) continue;
    int p = number(c->def().parent);
    assert(p != 0 && "window definition names an unknown container");
    c->parent = p;
    if (c->kind() == ControlKind::Tab) {
      // Position among the tabs of the same sheet, from 1: with tabs numbered 3 and 7 in one
      // sheet, control 7 gets tabIndex 2. Counting works during this loop because lower-numbered
      // controls already have their parent set, and higher ones are excluded by number.
      int k = 0;
      for (auto& other : controls_)
        if (other->kind() == ControlKind::Tab && other->parent == p && other->number() <= c->number()) ++k;
      c->tabIndex = k;
    }
  }
  // visible compares selected with tabIndex, which starts at 1; left at 0, no tab of the sheet
  // would show.
  for (auto& c : controls_)
    if (c->kind() == ControlKind::Sheet) c->selected = 1;
  display();
}

Window::~Window() = default;

// Numbers start at 1 and the vector at 0. The range is only asserted, so callers must check a
// number that comes from outside first, as known does.
Control& Window::control(int n) {
  assert(n >= 1 && n <= count());
  return *controls_[n - 1];
}

Control* Window::find(std::string_view name) {
  auto it = byName_.find(upper(clip(name)));
  return it == byName_.end() ? nullptr : controls_[static_cast<size_t>(it->second - 1)].get();
}

// An unknown name is reported and gives 0, a number no control has and which known rejects in
// turn.
int Window::number(std::string_view name) {
  if (Control* c = find(name)) return c->number();
  programmerError("la ventana " + def_->id + " no tiene el control " + std::string(name));
  return 0;
}

bool Window::known(int c, const char* operation) const {
  if (c >= 1 && c <= count()) return true;
  programmerError("la ventana " + def_->id + ": " + operation + " de un control que no tiene (" + std::to_string(c) + ")");
  return false;
}

void Window::hide(int c) {
  if (!known(c, "hide")) return;
  control(c).hidden = true;
}

void Window::unhide(int c) {
  if (!known(c, "unhide")) return;
  // A lock from lockHidden wins without any report: the control simply stays hidden.
  if (control(c).hideLock) return;
  control(c).hidden = false;
}

void Window::disable(int c) {
  if (!known(c, "disable")) return;
  control(c).disabled = true;
}

void Window::enable(int c) {
  if (!known(c, "enable")) return;
  if (control(c).disableLock) return;
  control(c).disabled = false;
}

// The lock only blocks unhide and hides nothing by itself, so hidden is set along with it.
void Window::lockHidden(int c) {
  if (!known(c, "lockHidden")) return;
  control(c).hidden = true;
  control(c).hideLock = true;
}

void Window::lockDisabled(int c) {
  if (!known(c, "lockDisabled")) return;
  control(c).disabled = true;
  control(c).disableLock = true;
}

void Window::setRequired(int c, bool on) {
  if (!known(c, "setRequired")) return;
  control(c).required = on;
}

void Window::setReadOnly(int c, bool on) {
  if (!known(c, "setReadOnly")) return;
  control(c).readOnly = on;
}

// Changes only what is shown. dirty is left alone, so this does not by itself make update store
// the text, and the next display of a bound data control replaces it.
void Window::setText(int c, std::string text) {
  if (!known(c, "setText")) return;
  control(c).text = std::move(text);
}

// The list is parsed again at each use, so no parsed copy goes stale; selected and text keep their
// old values until the control is next shown or chosen.
void Window::setFrom(int c, std::string items) {
  if (!known(c, "setFrom")) return;
  control(c).from = std::move(items);
}

// Choices count from 1. With "Alta|#A|Baja|#B", choice 2 shows Baja and the next update stores B.
// A choice out of range blanks the text; update then leaves a drop list's field alone but stores
// the empty text of a combo.
void Window::setChoice(int c, int choice) {
  if (!known(c, "setChoice")) return;
  Control& ctl = control(c);
  ctl.selected = choice;
  if (ctl.kind() == ControlKind::DropList || ctl.kind() == ControlKind::Combo) {
    auto items = parseItems(ctl.from);
    ctl.text = (choice >= 1 && choice <= static_cast<int>(items.size())) ? items[choice - 1].text : "";
    ctl.dirty = true;  // the field takes the chosen item's code at the next update
  }
  if (ctl.kind() == ControlKind::List && ctl.list) ctl.list->selectRow(choice);
}

// Picks the item a drop list shows while its variable holds a code that matches no item.
void Window::showChoice(int c, int choice) {
  if (!known(c, "showChoice")) return;
  Control& ctl = control(c);
  if (ctl.kind() != ControlKind::DropList || !ctl.variable) return;
  ctl.shownItem = choice;
  // Remembers the value the choice was made for, so showValue drops the substitute as soon as the
  // variable holds something else.
  ctl.shownFor = ctl.variable->clipped();
  showValue(ctl);
  // Nothing may be pending here, or update would overwrite the stored code with that of the
  // substitute item.
  ctl.dirty = false;
}

int Window::choice(int c) {
  if (!known(c, "choice")) return 0;
  Control& ctl = control(c);
  if (ctl.kind() == ControlKind::List && ctl.list) return ctl.list->selectedRow();
  return ctl.selected;
}

// Only the pointer is kept, so the model must live as long as the window may use it; null detaches
// it.
void Window::attachList(int c, ListModel* model) {
  if (!known(c, "attachList")) return;
  control(c).list = model;
}

// Climbs from the control through its containers, so one hidden container hides everything inside
// it. A number outside the window never enters the loop and gives true; callers that may hold one
// must check the range themselves.
bool Window::visible(int c) const {
  while (c >= 1 && c <= count()) {
    const Control& ctl = *controls_[c - 1];
    if (ctl.hidden) return false;
    // A tab shows only while it is its sheet's current tab.
    if (ctl.kind() == ControlKind::Tab && ctl.parent) {
      const Control& sheet = *controls_[ctl.parent - 1];
      if (sheet.selected != ctl.tabIndex) return false;
    }
    c = ctl.parent;
  }
  return true;
}

// Unlike usable, ignores which tab is current: a control on a tab at the back still counts. A
// number outside the window gives false.
bool Window::usableOnAnyTab(int c) const {
  for (int k = c; k >= 1 && k <= count(); k = controls_[k - 1]->parent)
    if (controls_[k - 1]->hidden || controls_[k - 1]->disabled) return false;
  return c >= 1 && c <= count();
}

// Climbs to the outermost container, so with sheets inside sheets each enclosing one turns to the
// right tab. No event is posted.
void Window::showTabOf(int c) {
  for (int k = c; k >= 1 && k <= count(); k = controls_[k - 1]->parent) {
    const Control& ctl = *controls_[k - 1];
    if (ctl.kind() == ControlKind::Tab && ctl.parent) controls_[ctl.parent - 1]->selected = ctl.tabIndex;
  }
}

bool Window::usable(int c) const {
  if (!visible(c)) return false;
  while (c >= 1 && c <= count()) {
    const Control& ctl = *controls_[c - 1];
    if (ctl.disabled) return false;
    c = ctl.parent;
  }
  return true;
}

// Lists descendants at any depth, not just direct children, in control order.
std::vector<int> Window::children(int container) const {
  std::vector<int> out;
  for (const auto& c : controls_) {
    int p = c->parent;
    while (p != 0 && p != container) p = controls_[p - 1]->parent;
    // Without the test for 0, container 0 would match where each climb ends and the whole window
    // would be returned.
    if (p == container && container != 0) out.push_back(c->number());
  }
  return out;
}

// Copies the variable into selected and text but leaves dirty alone; the callers clear it.
void Window::showValue(Control& c) {
  if (!c.variable) return;
  const Value& v = *c.variable;
  switch (c.kind()) {
    case ControlKind::Check:
      // Any value other than trueValue shows as unchecked, falseValue or not.
      c.selected = sameText(v.clipped(), c.def().trueValue) ? 1 : 0;
      c.text = c.def().text;
      return;
    case ControlKind::DropList:
    case ControlKind::Combo: {
      auto items = parseItems(c.from);
      c.selected = 0;
      for (size_t i = 0; i < items.size(); ++i) {
        // The probe takes the variable's traits so that the code is compared in the form the field
        // would hold it. The first match wins.
        Value probe(v.traits());
        probe = items[i].code;
        if (probe == v) { c.selected = static_cast<int>(i + 1); break; }
      }
      // A stored code no item has shows the item its form chose for it (showChoice).
      if (!c.selected && c.shownItem >= 1 && c.shownItem <= static_cast<int>(items.size()) &&
          c.shownFor == v.clipped())
        c.selected = c.shownItem;
      // A combo may hold free text, so a value that is no item is shown as it is; a drop list
      // shows blank.
      c.text = c.selected ? items[c.selected - 1].text
                          : (c.kind() == ControlKind::Combo ? v.clipped() : std::string());
      return;
    }
    case ControlKind::Option: {
      c.selected = 0;
      int k = 0;
      for (auto& r : controls_) {
        if (r->kind() != ControlKind::Radio || r->parent != c.number()) continue;
        // selected is the radio's position within its group, not its control number: for radios
        // numbered 8 and 9, choosing 9 gives 2.
        ++k;
        // A radio stands for its from or, when that is empty, for its caption cut to 1. update
        // applies the same rule; the two must agree or a stored choice would not read back.
        std::string stored = r->def().from.empty() ? cutText(r->def().text, 1) : r->def().from;
        if (sameText(stored, v.clipped())) c.selected = k;
      }
      c.text = v.clipped();
      return;
    }
    default: {
      std::string shown = c.def().picture.empty() ? v.clipped() : formatValue(v, c.picture());
      // Entries show the value without the alignment blanks of the picture.
      if (c.kind() != ControlKind::Display) {
        size_t b = shown.find_first_not_of(' ');
        shown = b == std::string::npos ? std::string() : clip(shown.substr(b));
      }
      c.text = shown;
    }
  }
}

// 0 shows the whole window, another number just that control.
void Window::display(int n) {
  for (auto& c : controls_) {
    if (n && c->number() != n) continue;
    if (!c->variable) continue;
    if (!c->isData() && c->kind() != ControlKind::Display) continue;
    showValue(*c);
    // The text now mirrors the variable, so an edit not yet stored is dropped; call update first
    // to keep it.
    c->dirty = false;
  }
}

// Writes only controls marked dirty, so a value shown shortened by its picture is not written back
// over the full one. As in display, 0 means the whole window.
void Window::update(int n) {
  for (auto& c : controls_) {
    if (n && c->number() != n) continue;
    if (!c->dirty || !c->variable) continue;
    Value& v = *c->variable;
    switch (c->kind()) {
      case ControlKind::Check:
        v = c->selected ? c->def().trueValue : c->def().falseValue;
        break;
      case ControlKind::DropList: {
        auto items = parseItems(c->from);
        // A drop list with nothing selected leaves its field alone.
        if (c->selected >= 1 && c->selected <= static_cast<int>(items.size()))
          v = items[c->selected - 1].code;
        break;
      }
      case ControlKind::Combo: {
        auto items = parseItems(c->from);
        if (c->selected >= 1 && c->selected <= static_cast<int>(items.size())) v = items[c->selected - 1].code;
        else v = c->text;
        break;
      }
      case ControlKind::Option: {
        int k = 0;
        for (auto& r : controls_) {
          if (r->kind() != ControlKind::Radio || r->parent != c->number()) continue;
          if (++k == c->selected) v = r->def().from.empty() ? cutText(r->def().text, 1) : r->def().from;
        }
        break;
      }
      default: {
        std::string err;
        auto parsed = parseInput(c->text, c->picture(), err);
        // Text that cannot be parsed leaves the variable as it was.
        if (!parsed) break;
        if (parsed->isText) v = parsed->text;
        else if (v.traits().isText()) v = numberText(parsed->number);
        else v = parsed->number;
      }
    }
    c->dirty = false;
  }
}

void Window::select(int c) {
  if (c < 1 || c > count()) return;
  // A prompt hands the focus to the entry it labels; a control that takes no focus (a tab, a
  // prompt of nothing) to the next one that does.
  for (int k = c; k <= count(); ++k) {
    if (int labelled = control(k).kind() == ControlKind::Prompt ? labelledControl(*def_, k) : 0;
        labelled && control(labelled).takesFocus() && usable(labelled)) {
      focus_ = labelled;
      return;
    }
    if (control(k).takesFocus() && usable(k)) {
      focus_ = k;
      return;
    }
  }
  // Nothing from here on can take the focus, so c gets it regardless.
  focus_ = c;
}

const ToolButton* Window::tool(std::string_view name) const {
  for (const ToolButton& t : tools)
    if (sameTextNoCase(t.name, name)) return &t;
  return nullptr;
}

// A key has one button, and binding it again replaces the earlier one. Zeros are ignored because
// boundButton answers 0 for an unbound key.
void Window::bindKey(int keycode, int button) {
  if (!keycode || !button) return;
  for (auto& [key, b] : keyButtons_)
    if (key == keycode) {
      b = button;
      return;
    }
  keyButtons_.push_back({keycode, button});
}

int Window::boundButton(int keycode) const {
  for (const auto& [key, b] : keyButtons_)
    if (key == keycode) return b;
  return 0;
}

void Window::post(Event e) { posted_.push_back(e); }

Event Window::nextEvent(Display& d) {
  // An action may succeed without posting anything, or be refused; either way the loop asks again.
  // A refusal with an empty error shows no message.
  for (;;) {
    if (!posted_.empty()) {
      current_ = posted_.front();
      posted_.pop_front();
      return current_;
    }
    UserAction a;
    {
      // Scoped to the wait alone, so it has ended before the action is processed.
      PersonWait wait;
      a = d.nextAction(*this);
    }
    beginAction();
    std::string error;
    if (!apply(a, error) && !error.empty()) {
      kopa::message(error, title, MessageIcon::Exclamation, ButtonOk, ButtonOk);
    }
  }
}

int Window::event() const { return static_cast<int>(current_.kind); }

namespace {
// What is typed must fit the entry's picture and the field behind it: the field is what keeps it.
bool fits(const Control& c, const std::string& text, std::string& error) {
  const Picture p = c.picture();
  if (!c.variable) return p.kind == Picture::Kind::None || parseInput(text, p, error).has_value();
  return parseForField(text, p, c.variable->traits(), error).has_value();
}
}  // namespace

bool Window::applyType(Control& c, const std::string& typed, std::string& error) {
  std::string text = typed;
  if (c.def().attrs & AttrUpper) text = upper(text);
  if (c.def().attrs & AttrCaps) text = capitalise(text);
  switch (c.kind()) {
    case ControlKind::DropList: {
      auto items = parseItems(c.from);
      // Texts are tried across the whole list before codes. With "A|#B|B|#C", typing B picks the
      // second item by its text, although the first has B as its code.
      int found = 0;
      for (size_t i = 0; i < items.size() && !found; ++i)
        if (sameText(items[i].text, text)) found = static_cast<int>(i + 1);
      for (size_t i = 0; i < items.size() && !found; ++i)
        if (sameText(items[i].code, text)) found = static_cast<int>(i + 1);
      if (!found) {
        error = "\"" + typed + "\" no es una opción de la lista";
        return false;
      }
      c.selected = found;
      c.text = items[found - 1].text;
      break;
    }
    case ControlKind::Combo: {
      auto items = parseItems(c.from);
      int chosen = 0;
      for (size_t i = 0; i < items.size(); ++i)
        if (sameText(items[i].text, text)) chosen = static_cast<int>(i + 1);
      // A text that is no item is stored as typed: it must fit the picture and the field. A
      // refused one leaves the combo as it was.
      if (!chosen && !fits(c, text, error)) return false;
      c.selected = chosen;
      c.text = text;
      break;
    }
    default:
      // Typing again what the entry shows changes nothing: a value its picture shows shortened (a
      // text wider than the entry, a number with more decimals) keeps all it holds.
      if (c.variable && text == c.text) return true;
      if (!fits(c, text, error)) return false;
      c.text = text;
  }
  // update skips a control that is not dirty, so this comes first; display then shows the stored
  // value in its picture's form.
  c.dirty = true;
  update(c.number());
  display(c.number());
  return true;
}

// Returns false when the action is refused, with the reason in error if the person should see one.
// Close, Tool and Key are handled before the control number is checked, as they need not name a
// control.
bool Window::apply(const UserAction& a, std::string& error) {
  if (a.kind == UserAction::Kind::Close) {
    post({EventKind::CloseWindow, 0, 0});
    return true;
  }
  if (a.kind == UserAction::Kind::Tool) {
    for (const ToolButton& t : tools) {
      if (t.id != a.number) continue;
      if (t.disabled) {
        error = "El botón " + t.name + " no está disponible";
        return false;
      }
      post({EventKind::Toolbar, 0, 0, t.id});
      return true;
    }
    error = "La ventana no tiene ese botón en su barra";
    return false;
  }
  if (a.kind == UserAction::Kind::Key) {
    // The focus moves first, so the alert test and the event below refer to the control where the
    // key was pressed.
    if (a.control) focus_ = a.control;
    if (int b = boundButton(a.number)) {
      // A key whose button is unavailable is swallowed without a message, whereas pressing that
      // button directly gives an error.
      if (!usable(b)) return true;
      // Goes through Press so that the key has the same checks, focus change and event as the
      // button itself.
      return apply({UserAction::Kind::Press, b, "", 0}, error);
    }
    if (!alertedAt(a.number, focus_)) return true;  // keys nobody alerted here do nothing
    post({EventKind::AlertKey, focus_, a.number});
    return true;
  }
  if (a.control < 1 || a.control > count()) {
    error = "Control desconocido";
    return false;
  }
  Control& c = control(a.control);
  if (a.kind == UserAction::Kind::Rows) {
    // The room a list has on screen, whatever the list's state: never a message.
    if (c.kind() == ControlKind::List && c.list && a.number > 0) c.list->showRows(static_cast<size_t>(a.number));
    return true;
  }
  if (!usable(c.number())) {
    error = "El control " + c.name() + " no está disponible";
    return false;
  }
  switch (a.kind) {
    case UserAction::Kind::Focus:
      focus_ = c.number();
      post({EventKind::Selected, c.number(), 0});
      return true;
    case UserAction::Kind::Type:
      // A form in view mode takes no typing, as its widgets take none on the desktop.
      if (c.readOnly || viewOnly || c.kind() == ControlKind::Display) {
        error = "El campo " + c.name() + " es de solo lectura";
        return false;
      }
      focus_ = c.number();
      if (!applyType(c, a.text, error)) return false;
      post({EventKind::Accepted, c.number(), 0});
      return true;
    case UserAction::Kind::Press:
      if (viewOnly && (c.kind() == ControlKind::Check || c.kind() == ControlKind::Radio)) {
        error = "El campo " + c.name() + " es de solo lectura";
        return false;
      }
      focus_ = c.number();
      if (c.kind() == ControlKind::Check) {
        c.selected = c.selected ? 0 : 1;
        c.dirty = true;
        update(c.number());
      } else if (c.kind() == ControlKind::Radio) {
        // A radio must have a container, since control asserts on parent 0. The choice, the stored
        // value and the event belong to the group; only the focus stays on the radio.
        Control& group = control(c.parent);
        int k = 0;
        for (auto& r : controls_)
          if (r->kind() == ControlKind::Radio && r->parent == group.number()) {
            ++k;
            if (r.get() == &c) group.selected = k;
          }
        group.dirty = true;
        update(group.number());
        display(group.number());
        post({EventKind::Accepted, group.number(), 0});
        return true;
      }
      post({EventKind::Accepted, c.number(), 0});
      return true;
    case UserAction::Kind::Tab: {
      if (c.kind() != ControlKind::Sheet) {
        error = c.name() + " no es una hoja con pestañas";
        return false;
      }
      // a.number is the tab's position in the sheet, target its control number: with tabs numbered
      // 3 and 7, position 2 gives 7.
      int k = 0, target = 0;
      for (auto& t : controls_)
        if (t->kind() == ControlKind::Tab && t->parent == c.number() && ++k == a.number) target = t->number();
      // usable is false for any tab that is not the current one, so that alone must not refuse the
      // change; only a tab hidden itself is refused here.
      if (!target || (!usable(target) && control(target).hidden)) {
        error = "La pestaña " + std::to_string(a.number) + " no está disponible";
        return false;
      }
      if (control(target).disabled) {
        error = "La pestaña " + std::to_string(a.number) + " no está disponible";
        return false;
      }
      c.selected = a.number;
      post({EventKind::NewSelection, c.number(), 0});
      return true;
    }
    case UserAction::Kind::Row:
      if (c.kind() != ControlKind::List || !c.list) {
        error = c.name() + " no es una lista";
        return false;
      }
      if (a.number < 1 || a.number > static_cast<int>(c.list->rowCount())) {
        error = "La lista no tiene la fila " + std::to_string(a.number);
        return false;
      }
      focus_ = c.number();
      // Selected before the event is posted, so choice already answers the new row when the event
      // is handled.
      c.list->selectRow(a.number);
      post({EventKind::NewSelection, c.number(), 0});
      return true;
    case UserAction::Kind::Scroll:
      // error stays empty, so nextEvent shows no message for this refusal.
      if (c.kind() != ControlKind::List || !c.list) return false;
      // The list is not moved here; the event carries the request, its kind taken from a.number
      // and the position held to 0 to 1000, so 1200 arrives as 1000.
      post({static_cast<EventKind>(a.number), c.number(), 0, 0, std::clamp(a.at, 0, 1000)});
      return true;
    default: return false;
  }
}

}  // namespace kopa
