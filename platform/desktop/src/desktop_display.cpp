/*
 * Lets procedures run on threads of their own while Qt's widgets stay on the main thread. A
 * procedure asking for its window's next action posts a drawing to the main thread and sleeps on
 * the condition variable; what the user does in the view is queued for that procedure's thread and
 * wakes it. Message boxes and the clipboard go the same way, except that the caller waits for the
 * call itself to finish. One mutex guards the shared window entries, thread boxes and flags, and
 * it is released before a procedure's task or a thread join. At the end the threads are joined
 * before the views go, since they still post to them.
 */
#include "display_impl.h"
#include <kopa/desktop/key_codes.h>
#include "accelerators.h"
#include "message_box.h"
#include "tab_keys.h"

#include <kopa/rt/date.h>
#include <kopa/rt/window.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QThread>

#include <algorithm>
#include <cassert>

namespace kopa::desktop {

namespace {
// A window that will not close after this many close boxes while the display goes is given up.
constexpr int kCloseAttempts = 50;

// Matches by address and does nothing when the window is absent. Erasing before a push moves a
// window to the top without a duplicate: with [A, B], opening A again gives [B, A].
void eraseWindow(std::vector<Window*>& v, const Window* w) {
  v.erase(std::remove(v.begin(), v.end(), w), v.end());
}
}  // namespace

// Views ---------------------------------------------------------------------------------------

Views::~Views() {
  for (auto& [w, view] : views_) delete view.data();
}

WindowView* Views::find(const Window* w) const {
  auto it = views_.find(w);
  return it == views_.end() ? nullptr : it->second.data();
}

// Makes the view on the first call for a window and only renders on later ones. The serial is
// bound into onAction here because a Window's address can be used again: if serial 3 has closed
// and a new window at that address has serial 4, a late action carrying 3 is dropped by deliver().
WindowView* Views::draw(Window* w, long serial, const WindowDef& def, const WindowState& state, Window* owner) {
  WindowView* view = find(w);
  if (!view) {
    WindowView* over = owner ? find(owner) : nullptr;
    view = new WindowView(def, state, over);
    if (over) over->interrupt();
    view->onAction = [this, w, serial](const UserAction& a) { impl_.deliver(w, serial, a); };
    view->onPlaced = [this, w](int x, int y, int width, int height) { impl_.placed(w, x, y, width, height); };
    views_[w] = view;
  }
  view->render(state);
  return view;
}

void Views::remove(Window* w) {
  auto it = views_.find(w);
  if (it == views_.end()) return;
  WindowView* view = it->second.data();
  // The entry goes first, so find() no longer returns this view while close() runs its handlers.
  // Without allowClose() the view would treat close() as a user's close box and ask the procedure.
  // deleteLater() leaves the object alive for handlers still on the stack.
  views_.erase(it);
  if (!view) return;
  view->allowClose();
  view->close();
  view->deleteLater();
}

// Sees a key twice: Qt sends ShortcutOverride first, and accepting it makes the key arrive as a
// KeyPress instead of firing a shortcut. Both cases must therefore test for the same keys, or a
// key claimed in the first would go unanswered in the second.
bool Views::eventFilter(QObject* watched, QEvent* e) {
  auto viewOf = [](QObject* o) -> WindowView* {
    auto* w = qobject_cast<QWidget*>(o);
    return w ? qobject_cast<WindowView*>(w->window()) : nullptr;
  };
  switch (e->type()) {
    case QEvent::ShortcutOverride: {
      // An alerted key goes to the procedure before any accelerator takes it.
      auto* k = static_cast<QKeyEvent*>(e);
      WindowView* v = viewOf(watched);
      // The keys that change the tab and an Alt letter of several buttons are the window's.
      if (v && (v->alerted(keyCode(k->key(), k->modifiers()), watched) || tabStep(*k) || sharedAccelerator(*v, *k))) {
        e->accept();
        return true;
      }
      return false;
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      WindowView* v = viewOf(watched);
      if (!v) return false;
      // The procedure's alerted keys come first, so one that is also a tab key or a shared
      // accelerator goes to the procedure.
      if (v->takeKey(keyCode(k->key(), k->modifiers()), watched)) return true;
      // A tab changed from a drop list or a list leaves its value and its row as they were.
      if (int step = tabStep(*k)) {
        stepTab(*v, step, QApplication::focusWidget());
        return true;
      }
      if (sharedAccelerator(*v, *k)) {
        pressSharedAccelerator(*v, *k, QApplication::focusWidget());
        // The key is used up even when no usable control answers to it, for instance when the
        // buttons sharing it are all disabled.
        return true;
      }
      // Alt with a letter or digit no button answers to is no typing: the entry would take the
      // letter into the text the user meant to keep.
      bool altOnly = (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) == Qt::AltModifier;
      // Shift is not part of the mask: Alt+Shift+K is swallowed like Alt+K, while Ctrl+Alt+K
      // passes on to the widget.
      return altOnly && ((k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z) || (k->key() >= Qt::Key_0 && k->key() <= Qt::Key_9));
    }
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() != Qt::XButton1) return false;
      WindowView* v = viewOf(watched);
      return v && v->takeKey(kExtraButtonCode, watched);
    }
    default: return false;
  }
}

// Impl ----------------------------------------------------------------------------------------

namespace {
// How far a call handed to the main thread has got; the fields are read and written under the
// display's mutex. Caller and queued call share it, so a call that runs late can still see it was
// abandoned after the caller has returned.
struct MainCall {
  bool started = false;
  bool done = false;
  bool abandoned = false;
};
}  // namespace

// Runs `fn` on the main thread and waits for it. On the main thread itself it calls directly, as
// waiting there for a queued call would block for good. The caller must not hold the mutex. False
// means the display began closing before `fn` started and that it will not run.
bool DesktopDisplay::Impl::onMain(const std::function<void()>& fn) {
  if (QThread::currentThread() == views->thread()) {
    fn();
    return true;
  }
  auto call = std::make_shared<MainCall>();
  QMetaObject::invokeMethod(
      views.get(),
      [this, call, &fn] {
        {
          std::lock_guard<std::mutex> lock(mutex);
          if (call->abandoned) return;
          call->started = true;
        }
        // Runs without the mutex, since `fn` may lead to code that locks it, such as deliver().
        fn();
        std::lock_guard<std::mutex> lock(mutex);
        call->done = true;
        cv.notify_all();
      },
      Qt::QueuedConnection);
  std::unique_lock<std::mutex> lock(mutex);
  // Closing ends the wait only while `fn` has not started. Once started, it uses variables on the
  // caller's stack, so the caller has to stay until it is done.
  cv.wait(lock, [&] { return call->done || (closing && !call->started); });
  if (call->done) return true;
  call->abandoned = true;  // `fn` lives on this stack: it must never run now
  return false;
}

// Does not wait, so `fn` must own what it uses or point to what outlives it. Calls run in the
// order posted: a window's removal comes after a drawing its thread posted earlier.
void DesktopDisplay::Impl::post(std::function<void()> fn) {
  QMetaObject::invokeMethod(views.get(), std::move(fn), Qt::QueuedConnection);
}

ThreadBox* DesktopDisplay::Impl::boxOf(std::thread::id id) {
  auto it = boxes.find(id);
  return it == boxes.end() ? nullptr : &it->second;
}

// The caller holds the mutex. A window gets a new serial when its entry is made and keeps it until
// closed() erases the entry.
WindowEntry& DesktopDisplay::Impl::entry(Window* w) {
  auto [it, made] = entries.try_emplace(w);
  if (made) it->second.serial = ++nextSerial;
  return it->second;
}

// Runs on the main thread and only queues the action; nextAction() picks it up on the procedure's
// thread. A serial of 0 matches whichever window now has that address.
void DesktopDisplay::Impl::deliver(Window* w, long serial, const UserAction& a) {
  std::lock_guard<std::mutex> lock(mutex);
  auto e = entries.find(w);
  if (e == entries.end() || (serial && e->second.serial != serial)) return;  // a window that has gone
  ThreadBox* box = boxOf(e->second.thread);
  // Only the window on top of its thread takes actions; the others wait behind it.
  if (!box || box->windows.empty() || box->windows.back() != w) return;
  closingAll = false;  // the user works on: closing every window was given up
  box->actions.push_back({w, a});
  cv.notify_all();
}

// The new place is kept aside in the entry, because the Window itself belongs to the procedure's
// thread, which copies it over in takePlacement().
void DesktopDisplay::Impl::placed(Window* w, int x, int y, int width, int height) {
  std::lock_guard<std::mutex> lock(mutex);
  auto e = entries.find(w);
  if (e == entries.end()) return;
  e->second.moved = true;
  e->second.mx = x;
  e->second.my = y;
  e->second.mw = width;
  e->second.mh = height;
}

// The caller holds the mutex. Window and entry get the same values, so nextAction() finds no
// difference and does not place the view again. If the user drags a window to x 40, both hold 40;
// only if the procedure then sets x to 10 is the view moved.
void DesktopDisplay::Impl::takePlacement(Window& w) {
  auto e = entries.find(&w);
  if (e == entries.end() || !e->second.moved) return;
  WindowEntry& p = e->second;
  w.x = p.x = p.mx;
  w.y = p.y = p.my;
  w.w = p.w = p.mw;
  w.h = p.h = p.mh;
  p.moved = false;
}

ProcedureThread* DesktopDisplay::Impl::thread(int number) {
  for (auto& t : threads)
    if (t->number == number) return t.get();
  return nullptr;
}

void DesktopDisplay::Impl::release(int number) {
  std::unique_lock<std::mutex> lock(mutex);
  ProcedureThread* t = thread(number);
  if (!t) return;
  t->released = true;
  cv.notify_all();
  // The thread needs the mutex to finish, so joining while holding it would deadlock.
  lock.unlock();
  if (t->thread.joinable()) t->thread.join();
}

// Takes the ended threads off the list under the mutex and joins them outside it. The join is
// required: destroying a std::thread that is still joinable terminates the program.
void DesktopDisplay::Impl::reap() {
  std::vector<std::unique_ptr<ProcedureThread>> done;
  {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto it = threads.begin(); it != threads.end();) {
      if ((*it)->ended) {
        done.push_back(std::move(*it));
        it = threads.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (auto& t : done)
    if (t->thread.joinable()) t->thread.join();
}

// Posted to the main thread by a procedure thread as it ends. onAllEnded runs unlocked, so it may
// call the display, and before closingAll is cleared, so it can still tell that every window was
// being closed.
void DesktopDisplay::Impl::threadEnded() {
  reap();
  bool anyLeft = false;
  {
    std::lock_guard<std::mutex> lock(mutex);
    anyLeft = !threads.empty();
  }
  if (anyLeft) return;
  if (display.onAllEnded) display.onAllEnded();
  std::lock_guard<std::mutex> lock(mutex);
  closingAll = false;
}

// DesktopDisplay ------------------------------------------------------------------------------

DesktopDisplay::DesktopDisplay() : impl_(std::make_unique<Impl>(*this)) {
  assert(QApplication::instance() && "the desktop display needs the application");
  impl_->views = std::make_unique<Views>(*impl_);
  QApplication::instance()->installEventFilter(impl_->views.get());
}

// Setting `closing` wakes threads waiting for an action, a main-thread call or a release. The
// mutex is dropped before the joins because those threads need it to leave.
DesktopDisplay::~DesktopDisplay() {
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->closing = true;
    for (auto& t : impl_->threads) t->released = true;
    impl_->cv.notify_all();
  }
  for (auto& t : impl_->threads)
    if (t->thread.joinable()) t->thread.join();
  impl_->threads.clear();
  impl_->views.reset();
}

void DesktopDisplay::opened(Window& window) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  ThreadBox& box = impl_->boxes[std::this_thread::get_id()];
  eraseWindow(box.windows, &window);
  box.windows.push_back(&window);
  impl_->entry(&window).thread = std::this_thread::get_id();
}

// The placement is taken before the entry goes, so the Window keeps where the user left it. Queued
// actions for it are removed too, as they hold its address.
void DesktopDisplay::closed(Window& window) {
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->takePlacement(window);
    impl_->entries.erase(&window);
    if (ThreadBox* box = impl_->boxOf(std::this_thread::get_id())) {
      eraseWindow(box->windows, &window);
      std::erase_if(box->actions, [&](const PendingAction& p) { return p.window == &window; });
      if (box->waiting == &window) box->waiting = nullptr;
      // closeAll() asks only the top window of each thread; the request is passed down here. With
      // B over A, B gets the Close first, and A gets its own once B has closed.
      if (impl_->closingAll && !box->windows.empty())
        box->actions.push_back({box->windows.back(), {UserAction::Kind::Close, 0, "", 0}});
    }
    if (impl_->closing) return;
  }
  Window* w = &window;
  // The Window may be gone when this runs; its address serves only as the key to the view.
  impl_->post([this, w] { impl_->views->remove(w); });
}

// Draws the window and blocks the procedure's thread until there is an action for it. The state is
// copied before anything is posted, so the main thread draws from a snapshot and not from a Window
// the procedure may be changing.
UserAction DesktopDisplay::nextAction(Window& window) {
  WindowState state = takeState(window);
  const std::thread::id me = std::this_thread::get_id();
  std::unique_lock<std::mutex> lock(impl_->mutex);
  ThreadBox& box = impl_->boxes[me];
  // The waiting window is the top one, even when it was never shown through opened().
  if (box.windows.empty() || box.windows.back() != &window) {
    eraseWindow(box.windows, &window);
    box.windows.push_back(&window);
  }
  WindowEntry& e = impl_->entry(&window);
  e.thread = me;
  long serial = e.serial;
  // The view is placed on its first drawing, or when the procedure has changed the geometry since
  // the last one; otherwise it stays where the user put it.
  state.place = e.first || e.x != window.x || e.y != window.y || e.w != window.w || e.h != window.h;
  e.first = false;
  e.x = window.x;
  e.y = window.y;
  e.w = window.w;
  e.h = window.h;
  Window* owner = box.windows.size() > 1 ? box.windows[box.windows.size() - 2] : nullptr;
  box.waiting = &window;
  box.drawn = false;
  // Numbers the drawing, so a late one cannot mark a newer one as drawn. If drawing 7 ends after
  // the thread has asked for 8, the numbers differ and `drawn` stays false until 8 is done.
  long drawing = ++box.drawing;
  if (!impl_->closing) {
    Window* w = &window;
    const WindowDef* def = &window.definition();
    impl_->post([this, w, serial, def, owner, me, drawing, state = std::move(state)] {
      impl_->views->draw(w, serial, *def, state, owner);
      std::lock_guard<std::mutex> g(impl_->mutex);
      ThreadBox* b = impl_->boxOf(me);
      if (b && b->waiting == w && b->drawing == drawing) {
        b->drawn = true;
        impl_->cv.notify_all();
      }
    });
  }
  int closes = 0;
  for (;;) {
    // A task is served before a queued action, and queued actions are still handed out before
    // closing is looked at.
    impl_->cv.wait(lock, [&] { return !box.actions.empty() || box.task || impl_->closing; });
    if (box.task) {
      // The task stays set while it runs: whoever gave it waits for it to end.
      auto fn = box.task;
      lock.unlock();
      std::string failure;
      try {
        fn();
      } catch (const std::exception& e) {
        failure = e.what();
      }
      lock.lock();
      // The failure is stored under the same lock that clears the task, so whoever waits for the
      // task to end sees both together.
      if (!failure.empty()) box.taskFailure = failure;
      box.task = nullptr;
      impl_->cv.notify_all();
      continue;
    }
    if (!box.actions.empty()) {
      PendingAction p = box.actions.front();
      box.actions.pop_front();
      // An action queued for another window of this thread is dropped, not kept for later.
      if (p.window != &window) continue;
      box.waiting = nullptr;
      box.drawn = false;
      box.last = p.action;
      impl_->takePlacement(window);
      return p.action;
    }
    // The display goes: close every window, then give up on one that will not close.
    box.waiting = nullptr;
    box.last = {};
    if (++closes > kCloseAttempts) throw DisplayClosing{};
    return {UserAction::Kind::Close, 0, "", 0};
  }
}

// A queued answer comes first, then the default when answerAll is set; otherwise the user decides.
// `result` starts as the default answer because onMain() may return without showing the box when
// the display is closing.
unsigned DesktopDisplay::message(const MessageRequest& request) {
  Window* top = nullptr;
  bool afterType = false;
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    if (ThreadBox* box = impl_->boxOf(std::this_thread::get_id())) {
      top = box->windows.empty() ? nullptr : box->windows.back();
      afterType = box->last.kind == UserAction::Kind::Type;
      // What the user did after typing (the button that took the typed text with it) was meant
      // for a text the message now answers: it goes no further.
      if (afterType) box->actions.clear();
    }
  }
  std::optional<unsigned> queued = nextAnswer ? nextAnswer() : std::nullopt;
  std::optional<unsigned> answer = queued;
  if (!answer && answerAll) answer = defaultAnswer(request);
  unsigned result = answer ? *answer : defaultAnswer(request);
  impl_->onMain([&] {
    WindowView* owner = impl_->views->find(top);
    result = showMessageBox(owner, request, answer);
    // A refused entry keeps the focus: it is given back once the box is gone.
    if (owner && afterType) owner->interrupt();
  });
  std::lock_guard<std::mutex> lock(impl_->mutex);
  ShownMessage m;
  m.request = request;
  m.answer = result;
  // Marks only answers that came from nextAnswer, not defaults given through answerAll.
  m.answered = queued.has_value();
  impl_->shown.push_back(m);
  return result;
}

void DesktopDisplay::stop(const std::string& text) {
  Window* top = nullptr;
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    if (ThreadBox* box = impl_->boxOf(std::this_thread::get_id()))
      top = box->windows.empty() ? nullptr : box->windows.back();
  }
  std::optional<unsigned> queued = nextAnswer ? nextAnswer() : std::nullopt;
  bool atOnce = queued.has_value() || answerAll;
  bool end = false;
  impl_->onMain([&] {
    WindowView* owner = impl_->views->find(top);
    end = showStop(owner, text, static_cast<bool>(onEndProgram), atOnce);
    if (owner) owner->interrupt();
  });
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    ShownMessage m;
    m.request.text = text;
    m.isStop = true;
    m.answered = queued.has_value();
    m.answer = queued.value_or(0);
    impl_->shown.push_back(m);
  }
  // The code goes on after the prompt either way; ending closes every window in turn.
  if (end) impl_->post([this] { if (onEndProgram) onEndProgram(); });
}

// The copy is kept so that clipboard() can still return the text when the main thread no longer
// takes calls.
void DesktopDisplay::setClipboard(const std::string& text) {
  {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->clipboardCopy = text;
  }
  impl_->onMain([&] { QApplication::clipboard()->setText(QString::fromStdString(text)); });
}

std::string DesktopDisplay::clipboard() {
  std::string text;
  bool read = impl_->onMain([&] { text = QApplication::clipboard()->text().toStdString(); });
  if (read) return text;
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->clipboardCopy;
}

// A stored day of 0 means none is set, so setToday(0) goes back to the system date.
int64_t DesktopDisplay::today() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->today ? impl_->today : systemToday();
}

void DesktopDisplay::setToday(int64_t day) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->today = day;
}

std::vector<ShownMessage> DesktopDisplay::messages() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->shown;
}

// Returns the number by which the thread is found and released. The raw pointer stays valid as the
// list grows, since the list moves only the owning pointers, and reap() leaves a thread alone
// until it has ended.
int DesktopDisplay::startProcedure(std::function<void()> body, bool linger) {
  impl_->reap();
  std::lock_guard<std::mutex> lock(impl_->mutex);
  auto t = std::make_unique<ProcedureThread>();
  ProcedureThread* pt = t.get();
  pt->number = ++impl_->nextThread;
  pt->linger = linger;
  impl_->threads.push_back(std::move(t));
  Impl* impl = impl_.get();
  // The mutex is held until this method returns, so the new thread stops at its first lock until
  // its std::thread has been stored.
  pt->thread = std::thread([this, impl, pt, body = std::move(body)] {
    setThreadDisplay(this);
    const std::thread::id me = std::this_thread::get_id();
    {
      std::lock_guard<std::mutex> g(impl->mutex);
      pt->id = me;
      impl->boxes[me];
    }
    try {
      body();
    } catch (const DisplayClosing&) {
    } catch (const std::exception& e) {
      std::lock_guard<std::mutex> g(impl->mutex);
      pt->failure = e.what();
    }
    std::unique_lock<std::mutex> g(impl->mutex);
    // `returned` means the body is over, though a lingering thread may go on serving tasks;
    // `ended`, set further down, means it is leaving and may be joined.
    pt->returned = true;
    ThreadBox& box = impl->boxes[me];
    box.windows.clear();
    box.actions.clear();
    box.waiting = nullptr;
    impl->cv.notify_all();
    // A lingering thread serves reads of its data until it is released.
    while (pt->linger) {
      impl->cv.wait(g, [&] { return box.task || pt->released || impl->closing; });
      // A task that is already set is served even when the release has come; the thread leaves
      // once none is waiting.
      if (!box.task) break;
      auto fn = box.task;
      g.unlock();
      std::string failure;
      try {
        fn();
      } catch (const std::exception& e) {
        failure = e.what();
      }
      g.lock();
      if (!failure.empty()) pt->failure = failure;
      box.task = nullptr;
      impl->cv.notify_all();
    }
    impl->boxes.erase(me);
    pt->ended = true;
    impl->cv.notify_all();
    bool closing = impl->closing;
    g.unlock();
    setThreadDisplay(nullptr);
    // While the display closes nothing is posted, as its destructor joins and clears the threads
    // itself.
    if (!closing) impl->post([impl] { impl->threadEnded(); });
  });
  return pt->number;
}

bool DesktopDisplay::closingAll() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  return impl_->closingAll;
}

// A lingering thread whose body has returned does not count as busy.
bool DesktopDisplay::busy() const {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  for (const auto& t : impl_->threads)
    if (!t->returned) return true;
  return false;
}

// Only asks and does not wait. An action the user takes afterwards clears the flag in deliver(),
// so windows further down are then no longer asked to close.
void DesktopDisplay::closeAll() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->closingAll = true;
  for (auto& [id, box] : impl_->boxes) {
    if (box.windows.empty()) continue;
    box.actions.push_back({box.windows.back(), {UserAction::Kind::Close, 0, "", 0}});
  }
  impl_->cv.notify_all();
}

}  // namespace kopa::desktop
