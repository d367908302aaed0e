#pragma once
// Drives a procedure through the desktop display as a user would: each action reaches the real
// widgets as key and mouse events (the text typed key by key into the entry, the button
// clicked), so a script gives the results here that a person gets. Runs on the main thread, which it keeps serving while
// the procedure works; it makes the application when there is none (on the offscreen platform
// where there is no screen and QT_QPA_PLATFORM names none).
#include <kopa/desktop/desktop_display.h>
#include <kopa/rt/scripted_display.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace kopa::desktop {

class DesktopDriver {
public:
  DesktopDriver();
  ~DesktopDriver();

  // Runs `procedure` on a new thread; returns when it waits for the user or has returned.
  void start(std::function<void()> procedure);
  // Runs `fn` on the procedure's thread while it waits, or after it returned.
  void onProcedureThread(const std::function<void()>& fn);
  bool finished() const;

  // Actions on the top window, as ScriptedDisplay has them, made of real key and mouse events
  // where the widget can take them; ScriptError when there is none or it lacks the control.
  void type(const std::string& control, const std::string& text);  // key by key
  // The whole text put into the control at once and accepted, past what keys could type (a text
  // wider than its picture reaches the runtime whole and is judged there).
  void set(const std::string& control, const std::string& text);
  void press(const std::string& control);
  void tab(const std::string& sheet, int number);
  void row(const std::string& list, int number);
  void key(int keycode, const std::string& control = "");
  void close();
  void answer(unsigned button);  // for the next message box or STOP prompt

  // After acting on the widgets directly, as a user: waits until the procedure waits again.
  void settle();
  // What each action waits for: by default also for the lists to find where their pages stand;
  // on: only until the window's new state is on screen, as a person first sees it.
  void settleOnDrawing(bool on);

  Window* top();  // the window waiting for an action; nullptr when none
  std::vector<ShownMessage> messages() const;
  std::string lastMessage() const;
  void setToday(int64_t day);

  // The widgets on screen.
  QWidget* topView();
  QWidget* widget(const std::string& control);
  bool screenshot(const std::string& file);  // the top window as a PNG

  DesktopDisplay& display();

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kopa::desktop
