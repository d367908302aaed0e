#pragma once
// The insides of the desktop display, shared with the script driver: the state of each
// procedure thread under one lock, and the views, which only the main thread touches.
#include "window_state.h"
#include "window_view.h"

#include <kopa/desktop/desktop_display.h>

#include <QObject>
#include <QPointer>

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace kopa::desktop {

// The windows of the main thread, by runtime window. Keys are never dereferenced here.
class Views : public QObject {
  Q_OBJECT
public:
  explicit Views(DesktopDisplay::Impl& impl) : impl_(impl) {}
  ~Views() override;

  WindowView* find(const Window* w) const;
  // `serial` tells this window from an earlier one at the same address.
  WindowView* draw(Window* w, long serial, const WindowDef& def, const WindowState& state, Window* owner);
  void remove(Window* w);
  bool eventFilter(QObject* watched, QEvent* e) override;  // alerted keys of every view

private:
  DesktopDisplay::Impl& impl_;
  std::map<const Window*, QPointer<WindowView>> views_;
};

struct PendingAction {
  Window* window = nullptr;
  UserAction action;
};

// One procedure thread as the display sees it.
struct ThreadBox {
  std::vector<Window*> windows;  // open, bottom first; the last is modal over the others
  std::deque<PendingAction> actions;
  Window* waiting = nullptr;     // the window whose next action the thread waits for
  long drawing = 0;              // counts the waits; a drawing belongs to one
  bool drawn = false;            // the main thread has drawn the state of this wait
  bool counting = false;         // its lists are still finding where their pages stand
  UserAction last;               // the last action the thread took
  std::function<void()> task;    // to run on the thread while it waits; set until it has run
  std::string taskFailure;       // what a task ended with
};

struct WindowEntry {
  std::thread::id thread;
  long serial = 0;
  int x = 0, y = 0, w = 0, h = 0;  // the geometry the window and its view agree on
  bool first = true;
  bool moved = false;              // the user moved or resized the view
  int mx = 0, my = 0, mw = 0, mh = 0;
};

struct ProcedureThread {
  int number = 0;
  std::thread thread;
  std::thread::id id;
  bool linger = false;
  bool returned = false;  // the body returned
  bool released = false;  // a lingering thread may end
  bool ended = false;
  std::string failure;    // what ended the body with an exception
};

struct DesktopDisplay::Impl {
  explicit Impl(DesktopDisplay& d) : display(d) {}

  // Runs `fn` on the main thread and waits for it; false when the display is closing and it
  // did not run. On the main thread it runs at once.
  bool onMain(const std::function<void()>& fn);
  void post(std::function<void()> fn);
  // From a view (main thread): the user acted on `w`; serial 0: the window open now.
  void deliver(Window* w, long serial, const UserAction& a);
  WindowEntry& entry(Window* w);  // locked; made on first use
  void placed(Window* w, int x, int y, int width, int height);
  void takePlacement(Window& w);  // locked: the user's geometry into the window
  ThreadBox* boxOf(std::thread::id id);  // locked
  // On the box's own thread, locked: runs the task given to it with the lock let go, keeps
  // what it threw in `failure` and tells whoever gave it that it has ended.
  void runTask(std::unique_lock<std::mutex>& lock, ThreadBox& box, std::string& failure);
  // On the procedure thread, unlocked: one step of each of the window's lists that still
  // counts where its page stands; what changed is shown beside the drawing `drawing`. False
  // once no list counts any more.
  bool countStep(Window& window, long drawing);
  void threadEnded();  // main thread: joins ended threads; tells onAllEnded when none is left
  void reap();         // main thread: joins ended threads
  ProcedureThread* thread(int number);   // locked
  void release(int number);              // a lingering thread may end; joins it

  DesktopDisplay& display;
  mutable std::mutex mutex;
  std::condition_variable cv;
  std::map<std::thread::id, ThreadBox> boxes;
  std::map<const Window*, WindowEntry> entries;
  std::vector<std::unique_ptr<ProcedureThread>> threads;
  int nextThread = 0;
  long nextSerial = 0;
  bool closing = false;  // the display goes: no more drawing, every wait gets the close box
  bool closingAll = false;  // closeAll(): each window that closes hands the close box to the one below
  std::vector<ShownMessage> shown;
  std::string clipboardCopy;
  int64_t today = 0;
  std::unique_ptr<Views> views;
};

// Thrown on a procedure thread that keeps its windows open while the display goes.
struct DisplayClosing {};

}  // namespace kopa::desktop
