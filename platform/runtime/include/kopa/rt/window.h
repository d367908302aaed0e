#pragma once
// A window opened from its definition: controls with their run-time properties, the bindings
// to variables, and the event queue. Property changes made here are what a display shows.
#include <kopa/rt/display.h>
#include <kopa/rt/event.h>
#include <kopa/rt/key_alerts.h>
#include <kopa/rt/picture.h>
#include <kopa/rt/value.h>
#include <kopa/rt/window_def.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kopa {

// One entry of a list's popup menu. Choosing it is pressing its key with the focus on the list
// (the list reacts to that key), or pressing its button.
struct MenuItem {
  std::string text;  // "&Insertar"
  int keycode = 0;
  int button = 0;
  bool enabled = true;
};

// What a list control shows: the rows of a browse's current page or of a local queue.
class ListModel {
public:
  virtual ~ListModel() = default;
  virtual size_t rowCount() = 0;                        // rows currently shown
  virtual std::vector<std::string> cells(size_t row) = 0;  // one text per column
  virtual int selectedRow() = 0;                        // 1-based; 0 none
  virtual void selectRow(int row) = 0;                  // by the user (the event follows)
  virtual void scroll(EventKind /*how*/) {}             // page and scroll keys
  // A list read a page at a time: where its page stands in the whole list (the rows before the
  // page's first row, the rows in all), as far as it is known now: telling it reads nothing.
  // False for a list that holds all its rows.
  virtual bool position(size_t& /*before*/, size_t& /*total*/) { return false; }
  // Off the display's path, while the person decides: one short step of finding out where the
  // page stands. True when position() tells something new; `more` false once nothing is left
  // to find until the page moves.
  virtual bool refinePosition(bool& more) {
    more = false;
    return false;
  }
  // The rows the list shows on screen; a list read a page at a time reads pages of that size.
  virtual void showRows(size_t /*rows*/) {}
  virtual std::vector<MenuItem> menu() { return {}; }   // its popup menu now; empty: none
  // The entry of the locator of the current sort order, where what is typed on the list goes;
  // 0: none (a list whose locator takes the keys themselves, or without a locator).
  virtual int locatorEntry() { return 0; }
  // The buttons that act on its rows (select, insert, change, delete...), by control number.
  virtual std::vector<int> buttons() { return {}; }
};

// A button of the window's toolbar (the record navigation of a form): pressing it posts a
// Toolbar event with its id.
struct ToolButton {
  int id = 0;
  std::string name;  // "?Toolbar:Down": how a script presses it
  std::string text;  // "Siguiente"
  std::string tip;
  bool disabled = false;
};

// One drop-list item: the text shown and the code stored.
struct ListItem {
  std::string text;
  std::string code;
};
std::vector<ListItem> parseItems(std::string_view from);  // "a|#1|b|#2" or "a|b|c"

class Control {
public:
  Control(const ControlDef& def, int number) : def_(&def), number_(number) {}

  const ControlDef& def() const { return *def_; }
  const std::string& name() const { return def_->name; }
  ControlKind kind() const { return def_->kind; }
  int number() const { return number_; }

  // Run-time properties.
  std::string text;        // caption, or the shown text of a data control
  bool hidden = false;
  bool disabled = false;
  bool required = false;
  bool readOnly = false;
  bool hideLock = false;     // hidden by access rights: stays hidden
  bool disableLock = false;  // disabled by access rights: stays disabled
  int selected = 0;          // sheet: tab (1-based); drop list: item; check: 1 on; option: radio
  std::string from;          // drop-list items
  Value* variable = nullptr; // the bound variable, or nullptr
  ListModel* list = nullptr;
  int parent = 0;            // number of the containing control, 0 at top level
  bool dirty = false;        // changed since the last display, not yet copied to its variable
  int tabIndex = 0;          // tabs: position within their sheet (1-based)
  // Drop lists: the item a form chose to show for a stored code that matches no item, and the
  // code it was chosen for; a refresh keeps it while the field still holds that code.
  int shownItem = 0;
  std::string shownFor;

  bool isData() const;  // entries, text boxes, spins, drop lists, combos, checks, options
  bool takesFocus() const;
  Picture picture() const { return Picture::parse(def_->picture); }

private:
  const ControlDef* def_;
  int number_;
};

class Window {
public:
  // Binds each control to the variable its definition names, through `resolve`.
  using Resolver = std::function<Value*(const std::string& name)>;
  Window(const WindowDef& def, Resolver resolve);
  ~Window();

  const WindowDef& definition() const { return *def_; }
  int count() const { return static_cast<int>(controls_.size()); }
  Control& control(int number);  // 1-based; asserts
  // Case-insensitive; nullptr when absent: for a control the window may lack.
  Control* find(std::string_view name);
  // A control the window has: an absent name is a programmer error (0, after it is reported).
  int number(std::string_view name);
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

  // Properties. A number that is no control of the window is a programmer error: reported, and
  // nothing changes. Rights locks win: a hide-locked control stays hidden, a disable-locked one
  // stays disabled.
  void hide(int c);
  void unhide(int c);
  void disable(int c);
  void enable(int c);
  void lockHidden(int c);    // by access rights
  void lockDisabled(int c);  // by access rights
  void setRequired(int c, bool on);
  void setReadOnly(int c, bool on);
  void setText(int c, std::string text);  // caption or title-like text
  void setFrom(int c, std::string items);
  void setChoice(int c, int choice);      // tab, drop-list item, radio
  // Shows drop-list item `choice` for the field's current value without changing the field:
  // the field takes the item's code only when the user chooses an item.
  void showChoice(int c, int choice);
  int choice(int c);
  void attachList(int c, ListModel* model);
  bool visible(int c) const;  // effective: it and every container shown
  bool usable(int c) const;   // visible and effectively enabled
  // The same as if every tab were its sheet's current one: what a form's completion checks.
  bool usableOnAnyTab(int c) const;
  void showTabOf(int c);  // the tab that holds c becomes its sheet's current tab
  // Every control of a container, directly or through nested containers.
  std::vector<int> children(int container) const;

  std::string procedure;  // the procedure that opened it ("Kopa2:FrmTRF")
  std::string title;
  bool viewOnly = false;  // a form in view mode: a display shows nothing it holds as changeable
  // The title as a display shows it: a form in view mode says "Consulta".
  std::string shownTitle() const { return viewOnly ? title + " - Consulta" : title; }
  std::vector<ToolButton> tools;                  // its toolbar, in order
  const ToolButton* tool(std::string_view name) const;  // case-insensitive; nullptr when absent
  std::string status[4];  // status-bar zones
  int x = 0, y = 0, w = 0, h = 0;

  // Values.
  void display(int c = 0);  // control(s) from their variables (0: all)
  void update(int c = 0);   // dirty control(s) into their variables (0: all)

  // Focus.
  int focus() const { return focus_; }
  void select(int c);  // focus to c, or to the next control that takes focus in window order

  // Keys that produce alert-key events: for the whole window, or, with `control`, only while
  // that control has the focus (a list's keys: the same keys type text into an entry).
  void alert(int keycode, int control = 0) { alerts_.add(keycode, control); }
  bool alerted(int keycode) const { return alerts_.anywhere(keycode); }
  bool alertedAt(int keycode, int focus) const { return alerts_.at(keycode, focus); }
  const KeyAlerts& alerts() const { return alerts_; }

  // Keys that press a button, as its click would (Esc the window's cancel or close button, F1
  // its help button). A key bound to a button that is not usable does nothing.
  void bindKey(int keycode, int button);
  int boundButton(int keycode) const;  // 0: none
  const std::vector<std::pair<int, int>>& keyButtons() const { return keyButtons_; }

  // Events.
  void post(Event e);
  // The next event: posted events first, else the user's next action through `display`.
  Event nextEvent(Display& display);
  const Event& current() const { return current_; }
  void setCurrent(Event e) { current_ = e; }  // the class library's completion pass
  int event() const;  // kinds as numbers for tests; prefer current()

  bool opened = false;
  bool closing = false;

  // Applies a user action: checks the input against the control and its picture, sets the
  // control and its variable, and queues the resulting event. Returns false with a Spanish
  // message in `error` when the input is refused (nothing is changed then).
  bool apply(const UserAction& a, std::string& error);

private:
  bool known(int c, const char* operation) const;  // reports a number that is no control
  bool applyType(Control& c, const std::string& typed, std::string& error);
  void showValue(Control& c);

  const WindowDef* def_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::deque<Event> posted_;
  Event current_;
  KeyAlerts alerts_;
  std::vector<std::pair<int, int>> keyButtons_;  // key code, button
  std::unordered_map<std::string, int> byName_;  // control numbers by upper-case name
  int focus_ = 0;
};

}  // namespace kopa
