#include <kopa/rt/date.h>
#include <kopa/rt/scripted_display.h>
#include <kopa/rt/server_wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace kopa {

namespace {
// Ends a procedure that keeps its windows open after the driver has gone.
struct ScriptAbandoned {};
constexpr int kCloseAttempts = 50;

// A hand-off between the driver and the procedure thread sleeps on the condition variable, after
// a short wait awake while that pays: the other side of a quick action answers within a few
// microseconds, where a sleeping thread takes tens of them to wake on an idle machine. The wait
// awake never gives the processor up (nor asks for it back), and a side gives it up for a while
// when it keeps ending asleep all the same (a busy machine, where the other side waits for a
// processor); no more threads wait awake at once than a quarter of the processors, so that many
// sessions at once sleep.
constexpr auto kAwake = std::chrono::microseconds(50);
constexpr int kMissesBeforeRest = 4;
constexpr int kRest = 256;  // waits that sleep at once after the misses
// While the other side waits for a database server, the wait awake lasts up to this long.
constexpr auto kAwakeThroughServer = std::chrono::microseconds(1000);
std::atomic<int> awake{0};

int awakeAllowed() {
  static const int n = std::max(1, static_cast<int>(std::thread::hardware_concurrency() / 4));
  return n;
}

void relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

// Takes the lock awake: the other side holds it only for a moment (it has just told a change and
// lets the lock go next), where sleeping on a held lock would cost a wake-up on both sides.
void lockAwake(std::unique_lock<std::mutex>& lock, std::chrono::steady_clock::time_point until) {
  while (!lock.try_lock()) {
    if (std::chrono::steady_clock::now() >= until) return lock.lock();
    relax();
  }
}
}  // namespace

// Call it with mutex_ held, after changing the shared state. The counter reaches a side that is
// still spinning in await, the notification one that already sleeps.
void ScriptedDisplay::changed() {
  changes_.fetch_add(1, std::memory_order_release);
  cv_.notify_all();
}

// The waiter wakes to a free lock: told while it was held, it would wake only to wait for it.
void ScriptedDisplay::changed(std::unique_lock<std::mutex>& lock) {
  changes_.fetch_add(1, std::memory_order_release);
  lock.unlock();
  cv_.notify_all();
  lockAwake(lock, std::chrono::steady_clock::now() + kAwake);
}

template <class Ready>
void ScriptedDisplay::await(std::unique_lock<std::mutex>& lock, Ready ready, Spin& spin) {
  if (ready()) return;
  if (spin.rest > 0) {
    --spin.rest;
  } else if (awake.fetch_add(1, std::memory_order_relaxed) < awakeAllowed()) {
    auto begun = std::chrono::steady_clock::now(), until = begun + kAwake;
    while (!ready()) {
      auto now = std::chrono::steady_clock::now();
      if (now >= until) {
        // The other side waits for a server's answer, which comes within a round trip: waking
        // from sleep after it would cost more than the round trip's wait awake.
        if (serverWaits_.load(std::memory_order_acquire) == 0 || now >= begun + kAwakeThroughServer) break;
        until = now + kAwake;
      }
      uint64_t seen = changes_.load(std::memory_order_acquire);
      lock.unlock();
      while (changes_.load(std::memory_order_acquire) == seen && std::chrono::steady_clock::now() < until) relax();
      lockAwake(lock, until);
    }
    awake.fetch_sub(1, std::memory_order_relaxed);
    if (ready()) {
      spin.misses = 0;
      return;
    }
    if (++spin.misses >= kMissesBeforeRest) {
      spin.misses = 0;
      spin.rest = kRest;
    }
  } else {
    awake.fetch_sub(1, std::memory_order_relaxed);
  }
  cv_.wait(lock, ready);
}

ScriptedDisplay::ScriptedDisplay() = default;

ScriptedDisplay::~ScriptedDisplay() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // Makes nextAction answer with Close and ends the loop that serves tasks after the procedure,
    // so that the join can finish.
    closingAll_ = true;
    changed();
  }
  if (thread_.joinable()) thread_.join();
}

void ScriptedDisplay::start(std::function<void()> procedure) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (running_ && !returned_) throw ScriptError("Ya hay un procedimiento en curso");
  if (thread_.joinable()) {
    startNext_ = true;
    changed();
    lock.unlock();
    thread_.join();
    lock.lock();
    startNext_ = false;
  }
  running_ = true;
  returned_ = false;
  failure_.clear();
  thread_ = std::thread([this, procedure = std::move(procedure)] {
    setThreadDisplay(this);
    countServerWaits(&serverWaits_);
    try {
      procedure();
    } catch (const ScriptAbandoned&) {
    } catch (const std::exception& e) {
      std::lock_guard<std::mutex> g(mutex_);
      failure_ = e.what();
    }
    std::unique_lock<std::mutex> g(mutex_);
    returned_ = true;
    waiting_ = false;
    windows_.clear();
    changed();
    // Serve reads of this thread's data until the display goes.
    for (;;) {
      cv_.wait(g, [this] { return task_ || closingAll_ || startNext_; });
      if (!task_) break;
      auto fn = task_;  // task_ stays set until fn has run: the driver waits on it
      g.unlock();
      try {
        fn();
      } catch (const std::exception& e) {
        g.lock();
        failure_ = e.what();
        task_ = nullptr;
        changed();
        continue;
      }
      g.lock();
      task_ = nullptr;
      changed();
    }
    setThreadDisplay(nullptr);
    countServerWaits(nullptr);
    running_ = false;
    changed();
  });
  waitIdle(lock);
}

void ScriptedDisplay::waitIdle(std::unique_lock<std::mutex>& lock) {
  await(lock, [this] { return !hasAction_ && !task_ && (waiting_ || returned_ || !running_); }, driverSpin_);
  if (!failure_.empty()) {
    std::string f = failure_;
    failure_.clear();
    throw ScriptError("El procedimiento terminó con un error: " + f);
  }
}

void ScriptedDisplay::onProcedureThread(const std::function<void()>& fn) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!running_ || (!waiting_ && !returned_)) throw ScriptError("No hay un procedimiento en curso");
  task_ = fn;
  changed(lock);
  waitIdle(lock);
}

bool ScriptedDisplay::finished() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return returned_ || !running_;
}

void ScriptedDisplay::waitFinished() {
  std::unique_lock<std::mutex> lock(mutex_);
  // Sends no action, so it keeps blocking for as long as the procedure waits for input.
  cv_.wait(lock, [this] { return returned_ || !running_; });
}

// top() takes mutex_ itself, so callers must not hold it. A missing window or control is reported
// here, before any action is sent.
Control& ScriptedDisplay::usableControl(const std::string& name) {
  Window* w = top();
  if (!w) throw ScriptError("No hay ninguna ventana abierta");
  Control* c = w->find(name);
  if (!c) throw ScriptError("La ventana no tiene el control " + name);
  return *c;
}

void ScriptedDisplay::act(UserAction a) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!running_ || returned_ || !waiting_) throw ScriptError("No hay ninguna ventana abierta");
  action_ = std::move(a);
  hasAction_ = true;
  changed(lock);
  waitIdle(lock);
}

void ScriptedDisplay::type(const std::string& control, const std::string& text) {
  Control& c = usableControl(control);
  act({UserAction::Kind::Type, c.number(), text, 0});
}

// A control wins over a toolbar button of the same name; a name that is neither ends in the error
// of usableControl.
void ScriptedDisplay::press(const std::string& control) {
  // A button of the window's toolbar is pressed by its name, as a control is.
  if (Window* w = top(); w && !w->find(control)) {
    if (const ToolButton* t = w->tool(control)) return act({UserAction::Kind::Tool, 0, "", t->id});
  }
  Control& c = usableControl(control);
  act({UserAction::Kind::Press, c.number(), "", 0});
}

void ScriptedDisplay::tab(const std::string& sheet, int number) {
  Control& c = usableControl(sheet);
  act({UserAction::Kind::Tab, c.number(), "", number});
}

void ScriptedDisplay::row(const std::string& list, int number) {
  Control& c = usableControl(list);
  act({UserAction::Kind::Row, c.number(), "", number});
}

void ScriptedDisplay::key(int keycode, const std::string& control) {
  // An empty name sends the key with control number 0, tied to no control.
  int n = control.empty() ? 0 : usableControl(control).number();
  act({UserAction::Kind::Key, n, "", keycode});
}

void ScriptedDisplay::scroll(const std::string& list, EventKind how) {
  Control& c = usableControl(list);
  act({UserAction::Kind::Scroll, c.number(), "", static_cast<int>(how)});
}

void ScriptedDisplay::drag(const std::string& list, int thousandths) {
  Control& c = usableControl(list);
  act({UserAction::Kind::Scroll, c.number(), "", static_cast<int>(EventKind::ScrollDrag), thousandths});
}

void ScriptedDisplay::close() { act({UserAction::Kind::Close, 0, "", 0}); }

// Queue answers before the action that raises the message, since message() does not wait for one.
// They are used in the order given.
void ScriptedDisplay::answer(unsigned button) {
  std::lock_guard<std::mutex> lock(mutex_);
  answers_.push_back(button);
}

Window* ScriptedDisplay::top() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Gives no window while the procedure is running, as it may be opening or closing windows at
  // that moment.
  if (!running_ || returned_ || !waiting_ || windows_.empty()) return nullptr;
  return windows_.back();
}

std::vector<Window*> ScriptedDisplay::windows() {
  std::lock_guard<std::mutex> lock(mutex_);
  return windows_;
}

std::string ScriptedDisplay::lastMessage() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return messages_.empty() ? std::string() : messages_.back().request.text;
}

void ScriptedDisplay::opened(Window& window) {
  std::lock_guard<std::mutex> lock(mutex_);
  windows_.push_back(&window);
}

void ScriptedDisplay::closed(Window& window) {
  std::lock_guard<std::mutex> lock(mutex_);
  windows_.erase(std::remove(windows_.begin(), windows_.end(), &window), windows_.end());
}

UserAction ScriptedDisplay::nextAction(Window& window) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The waiting window is the top one, even when it was never shown through opened().
  if (windows_.empty() || windows_.back() != &window) {
    windows_.erase(std::remove(windows_.begin(), windows_.end(), &window), windows_.end());
    windows_.push_back(&window);
  }
  int closes = 0;
  for (;;) {
    waiting_ = true;
    changed(lock);
    await(lock, [this] { return hasAction_ || task_ || closingAll_; }, procedureSpin_);
    if (task_) {
      auto fn = task_;  // task_ stays set until fn has run: the driver waits on it
      lock.unlock();
      try {
        fn();
      } catch (const std::exception& e) {
        lock.lock();
        failure_ = e.what();
        task_ = nullptr;
        continue;
      }
      lock.lock();
      task_ = nullptr;
      continue;
    }
    if (hasAction_) {
      hasAction_ = false;
      waiting_ = false;
      return action_;
    }
    // The driver is gone: close every window, then give up on one that will not close.
    waiting_ = false;
    if (++closes > kCloseAttempts) throw ScriptAbandoned{};
    return {UserAction::Kind::Close, 0, "", 0};
  }
}

unsigned ScriptedDisplay::message(const MessageRequest& request) {
  std::lock_guard<std::mutex> lock(mutex_);
  ShownMessage m;
  m.request = request;
  if (!answers_.empty()) {
    m.answer = answers_.front();
    answers_.pop_front();
    m.answered = true;
  } else {
    m.answer = request.defaultButton;
    if (!m.answer) {
      // With no default button, the lowest button offered is taken; the answer stays 0 when none
      // is.
      for (unsigned b = 1; b <= ButtonHelp; b <<= 1)
        if (request.buttons & b) { m.answer = b; break; }
    }
  }
  messages_.push_back(m);
  return m.answer;
}

void ScriptedDisplay::stop(const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  ShownMessage m;
  m.request.text = text;
  m.isStop = true;
  // A stop uses up a queued answer too, though it returns nothing, so a script must count it when
  // lining up answers.
  if (!answers_.empty()) {
    m.answer = answers_.front();
    answers_.pop_front();
    m.answered = true;
  }
  messages_.push_back(m);
}

void ScriptedDisplay::setClipboard(const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  clipboard_ = text;
}

std::string ScriptedDisplay::clipboard() {
  std::lock_guard<std::mutex> lock(mutex_);
  return clipboard_;
}

int64_t ScriptedDisplay::today() {
  std::lock_guard<std::mutex> lock(mutex_);
  // A today_ of 0 means that no date was fixed, and the system's date is used.
  return today_ ? today_ : systemToday();
}

}  // namespace kopa
