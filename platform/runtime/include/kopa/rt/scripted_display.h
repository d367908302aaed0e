#pragma once
// The scripted display: a driver (a test or the headless runner) acts as a user on the windows of
// a procedure that runs on its own thread, exactly as it runs in production. Each driver call
// hands one action to the procedure and returns once the procedure waits for the next action or
// has returned; in between, the driver may read the top window and the procedure's data.
#include <kopa/rt/display.h>
#include <kopa/rt/window.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kopa {

class ScriptError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct ShownMessage {
  MessageRequest request;
  unsigned answer = 0;
  bool answered = false;  // false: no answer was queued; the default button was taken
  bool isStop = false;
};

class ScriptedDisplay : public Display {
public:
  ScriptedDisplay();
  ~ScriptedDisplay() override;  // closes whatever is still open and joins the thread

  // Driver side ---------------------------------------------------------------------------
  // Runs `procedure` on a new thread with this display; returns when it waits or has ended.
  void start(std::function<void()> procedure);
  // Runs `fn` on the procedure's thread while it waits, or after it returned: the thread stays
  // until the display goes, so its buffers can still be read.
  void onProcedureThread(const std::function<void()>& fn);
  bool finished() const;  // the procedure returned
  void waitFinished();

  // Actions on the top window; throw ScriptError when the control is unknown or not usable.
  void type(const std::string& control, const std::string& text);
  void press(const std::string& control);  // a button, check, radio or toolbar button
  void tab(const std::string& sheet, int number);
  void row(const std::string& list, int number);
  void key(int keycode, const std::string& control = "");
  void scroll(const std::string& list, EventKind how);  // ScrollDown, PageDown, ScrollTop...
  void drag(const std::string& list, int thousandths);  // the thumb let go that far down the bar
  void close();
  // The answer to the next message box or STOP prompt (given before the action that raises it).
  void answer(unsigned button);

  Window* top();  // the window waiting for an action; nullptr when none
  std::vector<Window*> windows();  // open windows, bottom first
  const std::vector<ShownMessage>& messages() const { return messages_; }
  void clearMessages() { messages_.clear(); }
  std::string lastMessage() const;  // text of the last message box or STOP ("" when none)
  void setToday(int64_t day) { today_ = day; }

  // Display side (called on the procedure's thread) ----------------------------------------
  void opened(Window& window) override;
  void closed(Window& window) override;
  UserAction nextAction(Window& window) override;
  unsigned message(const MessageRequest& request) override;
  void stop(const std::string& text) override;
  void setClipboard(const std::string& text) override;
  std::string clipboard() override;
  int64_t today() override;

private:
  void act(UserAction a);
  void waitIdle(std::unique_lock<std::mutex>& lock);
  // Every change of the state below is told through changed(); the other side waits for it in
  // await(), awake for a moment where that pays (see scripted_display.cpp), then asleep on the
  // condition variable. Each side keeps its own record of whether waiting awake pays.
  struct Spin {
    int misses = 0;  // waits awake in a row that ended asleep all the same
    int rest = 0;    // waits left that sleep at once
  };
  void changed();
  void changed(std::unique_lock<std::mutex>& lock);  // told once the lock is let go
  template <class Ready>
  void await(std::unique_lock<std::mutex>& lock, Ready ready, Spin& spin);
  Control& usableControl(const std::string& name);

  mutable std::mutex mutex_;
  std::condition_variable cv_;
  std::atomic<uint64_t> changes_{0};  // counts changed(): what a wait awake watches
  std::atomic<int> serverWaits_{0};    // the procedure thread waits for a database server
  Spin driverSpin_, procedureSpin_;
  std::thread thread_;
  bool running_ = false;   // the procedure thread exists and has not ended
  bool returned_ = false;  // the procedure returned; its thread stays for onProcedureThread
  bool waiting_ = false;   // the procedure waits for an action
  bool hasAction_ = false;
  bool closingAll_ = false;
  bool startNext_ = false;  // a new start() ends the lingering thread of the last one
  UserAction action_;
  std::function<void()> task_;  // run on the procedure thread while it waits
  std::vector<Window*> windows_;
  std::deque<unsigned> answers_;
  std::vector<ShownMessage> messages_;
  std::string clipboard_;
  int64_t today_ = 0;
  std::string failure_;  // an exception that ended the procedure thread
};

}  // namespace kopa
