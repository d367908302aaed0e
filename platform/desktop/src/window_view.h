#pragma once
// One window on screen: the widgets of a window definition, drawn from the window's state and
// turning what the user does into the runtime's user actions.
#include "dialog_units.h"
#include "window_state.h"

#include <kopa/rt/display.h>
#include <kopa/rt/window_def.h>

#include <QElapsedTimer>
#include <QHash>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QLineEdit;
class QLabel;
class QPushButton;
class QGridLayout;
class QTabWidget;
class QStatusBar;

namespace kopa::desktop {

constexpr int kNoLimit = 32767;  // QLineEdit's own largest length

class WindowView : public QWidget {
  Q_OBJECT
public:
  // `owner`: the view of the window this one is modal to, or nullptr.
  WindowView(const WindowDef& def, const WindowState& first, QWidget* owner);

  void render(const WindowState& state);
  void redraw();  // the last state again, dropping what was typed and not accepted
  const WindowState& state() const { return state_; }
  const WindowDef& definition() const { return *def_; }

  std::function<void(const UserAction&)> onAction;
  std::function<void(int x, int y, int w, int h)> onPlaced;  // moved or resized (dialog units)

  // What a user does, for the script driver: key and mouse events into the widgets. False when
  // the widget cannot take it.
  bool typeInto(int control, const std::string& text);  // key by key, then Enter (or Tab)
  bool setInto(int control, const std::string& text);   // the whole text at once, then accepted
  bool pressControl(int control);
  bool chooseTab(int sheet, int number);
  bool highlightRow(int list, int number);
  bool pressKey(int control, int code);  // with the focus on `control` (0: where it is)
  bool pressTool(const std::string& name);  // a button of the window's toolbar
  void focusControl(int control);

  QWidget* widgetOf(int control) const;
  int controlOf(const QObject* widget) const;  // 0: none
  // A message box or another window came between the user's action and the next drawing:
  // the focus the procedure keeps is given back then.
  void interrupt() { interrupted_ = true; }
  // An alerted key or extra mouse button; true when it became an action.
  bool takeKey(int code, const QObject* receiver);
  // The key is the procedure's with the focus on `receiver`: alerted there, or bound to a button.
  bool alerted(int code, const QObject* receiver) const;
  void allowClose() { closable_ = true; }

protected:
  void closeEvent(QCloseEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

private:
  struct Item {
    const ControlDef* def = nullptr;
    QWidget* widget = nullptr;
    QTabWidget* sheet = nullptr;  // tabs: the sheet they belong to
    int tabPosition = -1;
    std::string shown;            // the text last drawn
    std::optional<std::string> sentText;  // a Type sent since the last drawing
    std::string from;             // drop-list items last drawn
    bool styledRequired = false;
    bool styledReadOnly = false;
    int pick = 0;  // the button beside it that picks its value ("..."), 0: none
  };

  void build(const WindowState& first);
  void buildForm(int container, QWidget* host, const std::vector<std::vector<int>>& kids);
  bool fieldStretches(int n) const;
  int rowsFor(int n) const;  // a list's room for rows
  bool holdsList(int n, const std::vector<std::vector<int>>& kids) const;  // a sheet or group
  void buildAbsolute(int container, QWidget* host, int originX, int originY,
                     const std::vector<std::vector<int>>& kids);
  QWidget* makeWidget(int n, QWidget* host, const std::vector<std::vector<int>>& kids);
  void connectWidget(int n);
  void renderControl(int n, const ControlState& s);
  void renderItems(int n, const ControlState& s, bool keep);
  bool typedNotSent(int n) const;
  void commitSpin(int n, bool enter);
  void typedOnList(int list, const QString& typed);
  static void replaceText(QLineEdit* e, const QString& text, bool userIsIn);
  void renderOption(int n, const ControlState& s);
  void styleField(int n, bool required, bool readOnly);
  QString readOnlyHint(int n) const;
  void place(const WindowState& s, bool first);
  QSize frameRoom() const;
  void send(const UserAction& a);
  void pressed(int button);  // clicked, by the mouse, its accelerator or a key
  bool abandons(int button) const;  // leaves the window without saving (the one Esc presses)
  void takeTyping(int except);  // the text control the cursor is in, as if it were left
  void renderTools(const std::vector<ToolButton>& tools);
  int boundButton(int code) const;
  void clickButton(int n);  // a button clicked by a key or a menu entry
  int itemOf(int dropList, const std::string& text) const;
  void commitText(int n, bool enter);
  std::string widgetText(int n) const;
  const ControlDef& def(int n) const { return *items_[n - 1].def; }

  const WindowDef* def_;
  std::vector<Item> items_;
  QHash<const QObject*, int> numbers_;
  WindowState state_;
  DialogUnits units_;
  QStatusBar* status_ = nullptr;
  QLabel* zones_[4] = {};
  bool rendering_ = false;
  bool closable_ = false;
  bool drawn_ = false;
  bool absolute_ = false;  // the definition places its controls itself
  bool forceTexts_ = false;
  bool interrupted_ = false;
  bool viewOnly_ = false;  // drawing a form in view mode
  QWidget* toolbar_ = nullptr;  // the toolbar's row of buttons
  QHash<int, QPushButton*> toolButtons_;  // by tool id
  int expectedFocus_ = 0;  // the focus the runtime gives after the user's last action
  int refusedControl_ = 0; // while drawing: the control the focus goes back to after a message
  int heldBack_ = 0;       // the text control left for the leaving button: its typing not yet sent
  struct {
    int list = 0;
    QString text;
    QElapsedTimer clock;  // since the last key
  } search_;              // what was typed on a list for its locator
};

}  // namespace kopa::desktop
