#pragma once
// The desktop display: every window of the runtime on screen as Qt widgets. Procedures run on
// threads of their own and call this display from there; the event loop stays on the thread
// that made the display (the application's main thread), which only draws and forwards what
// the user does.
#include <kopa/rt/display.h>
#include <kopa/rt/scripted_display.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace kopa::desktop {

class DesktopDisplay : public Display {
public:
  DesktopDisplay();             // on the main thread, once the application exists
  ~DesktopDisplay() override;   // closes what is still open and joins the procedure threads

  // Display: called on the procedure threads.
  void opened(Window& window) override;
  void closed(Window& window) override;
  UserAction nextAction(Window& window) override;
  unsigned message(const MessageRequest& request) override;
  void stop(const std::string& text) override;
  void setClipboard(const std::string& text) override;
  std::string clipboard() override;
  int64_t today() override;

  // Procedure threads ---------------------------------------------------------------------
  // Runs `body` on a new thread with this display. With `linger` the thread stays after the
  // body returns, to run tasks on it (a script reads the thread's buffers), until released.
  // Returns the thread's number.
  int startProcedure(std::function<void()> body, bool linger = false);
  bool busy() const;               // some procedure thread still runs
  // The close box of every window, top ones first; given up when the user acts on a window
  // that stayed open (a form whose user chose not to lose a change).
  void closeAll();
  bool closingAll() const;
  std::function<void()> onAllEnded;  // called on the main thread when the last thread ends
  std::function<void()> onEndProgram;  // offered by the STOP prompt when set

  // Messages ------------------------------------------------------------------------------
  // Answers for the next message boxes (the script driver): a queued answer is clicked as
  // soon as the box shows; with `answerAll` a box without one takes its default button.
  std::function<std::optional<unsigned>()> nextAnswer;
  bool answerAll = false;
  std::vector<ShownMessage> messages() const;
  void setToday(int64_t day);

  struct Impl;
  Impl& impl() { return *impl_; }

private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace kopa::desktop
