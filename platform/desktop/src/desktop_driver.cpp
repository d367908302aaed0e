#include "display_impl.h"

#include <kopa/desktop/desktop_driver.h>
#include <kopa/rt/window.h>

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <chrono>

namespace kopa::desktop {

struct DesktopDriver::Impl {
  std::unique_ptr<QApplication> app;  // when the driver made it; outlives the display
  std::unique_ptr<DesktopDisplay> display;
  std::mutex answersMutex;
  std::deque<unsigned> answers;
  int thread = 0;  // the procedure thread of the last start

  DesktopDisplay::Impl& d() { return display->impl(); }
  void waitIdle();
  void waitActive(DesktopDriver& driver);
  Window& topWindow(DesktopDriver& driver);
  Control& control(Window& w, const std::string& name);
  WindowView* view(Window* w) { return d().views->find(w); }
  void act(DesktopDriver& driver, Window& w, const UserAction& a, bool byWidget);
  // A text into a control: key by key (`keys`), or set whole.
  void enter(DesktopDriver& driver, const std::string& name, const std::string& text, bool keys);
};

namespace {
constexpr auto kPoll = std::chrono::milliseconds(2);
constexpr int kActivationWait = 1000;  // milliseconds
}

void DesktopDriver::Impl::waitIdle() {
  DesktopDisplay::Impl& i = d();
  std::string failure;
  for (;;) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    std::unique_lock<std::mutex> lock(i.mutex);
    ProcedureThread* t = i.thread(thread);
    if (!t) break;
    ThreadBox* box = i.boxOf(t->id);
    bool idle = false;
    if (t->returned) idle = !box || !box->task;
    else if (box) idle = box->waiting && box->drawn && box->actions.empty() && !box->task;
    if (idle) {
      failure.swap(t->failure);
      if (box && failure.empty()) failure.swap(box->taskFailure);
      break;
    }
    i.cv.wait_for(lock, kPoll);
  }
  // Let the last drawing and any closing window settle on screen.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (!failure.empty()) throw ScriptError("El procedimiento terminó con un error: " + failure);
}

// A user acts in a window once the window system has made it the active one: a new window, or
// the one a closed window leaves on top, is made it and waited for (at once offscreen; a window
// never made active is acted on all the same).
void DesktopDriver::Impl::waitActive(DesktopDriver& driver) {
  QWidget* v = driver.topView();
  if (!v || !v->isVisible() || QApplication::activeWindow() == v->window()) return;
  v->window()->activateWindow();
  (void)QTest::qWaitForWindowActive(v->window(), kActivationWait);
}

Window& DesktopDriver::Impl::topWindow(DesktopDriver& driver) {
  Window* w = driver.top();
  if (!w) throw ScriptError("No hay ninguna ventana abierta");
  return *w;
}

Control& DesktopDriver::Impl::control(Window& w, const std::string& name) {
  Control* c = w.find(name);
  if (!c) throw ScriptError("La ventana no tiene el control " + name);
  return *c;
}

// What the widget cannot take (a control the user could not reach) goes to the runtime as is,
// which judges it as it judges any action.
void DesktopDriver::Impl::act(DesktopDriver& driver, Window& w, const UserAction& a, bool byWidget) {
  if (!byWidget) d().deliver(&w, 0, a);
  waitIdle();
  waitActive(driver);
  // What the widgets hold is what the window holds: no refused text stays behind to be
  // accepted again when the next action moves the focus.
  if (Window* now = driver.top())
    if (WindowView* v = view(now)) v->redraw();
}

DesktopDriver::DesktopDriver() : impl_(std::make_unique<Impl>()) {
  if (!QApplication::instance()) {
    // Where there is no screen the windows are drawn offscreen; where there is one, a person
    // can watch the script work.
    bool screen = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !screen) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kopa2";
    static char* argv[] = {name, nullptr};
    impl_->app = std::make_unique<QApplication>(argc, argv);
  }
  impl_->display = std::make_unique<DesktopDisplay>();
  Impl* impl = impl_.get();
  impl_->display->nextAnswer = [impl]() -> std::optional<unsigned> {
    std::lock_guard<std::mutex> lock(impl->answersMutex);
    if (impl->answers.empty()) return std::nullopt;
    unsigned a = impl->answers.front();
    impl->answers.pop_front();
    return a;
  };
  impl_->display->answerAll = true;
}

DesktopDriver::~DesktopDriver() = default;

DesktopDisplay& DesktopDriver::display() { return *impl_->display; }

void DesktopDriver::start(std::function<void()> procedure) {
  {
    std::lock_guard<std::mutex> lock(impl_->d().mutex);
    ProcedureThread* t = impl_->d().thread(impl_->thread);
    if (t && !t->returned) throw ScriptError("Ya hay un procedimiento en curso");
  }
  if (impl_->thread) impl_->d().release(impl_->thread);
  impl_->thread = impl_->display->startProcedure(std::move(procedure), true);
  impl_->waitIdle();
  impl_->waitActive(*this);
}

void DesktopDriver::onProcedureThread(const std::function<void()>& fn) {
  {
    std::lock_guard<std::mutex> lock(impl_->d().mutex);
    ProcedureThread* t = impl_->d().thread(impl_->thread);
    ThreadBox* box = t ? impl_->d().boxOf(t->id) : nullptr;
    if (!t || !box || (!box->waiting && !t->returned)) throw ScriptError("No hay un procedimiento en curso");
    box->task = fn;
    impl_->d().cv.notify_all();
  }
  impl_->waitIdle();
}

bool DesktopDriver::finished() const {
  std::lock_guard<std::mutex> lock(impl_->d().mutex);
  ProcedureThread* t = impl_->d().thread(impl_->thread);
  return !t || t->returned;
}

Window* DesktopDriver::top() {
  std::lock_guard<std::mutex> lock(impl_->d().mutex);
  ProcedureThread* t = impl_->d().thread(impl_->thread);
  if (!t || t->returned) return nullptr;
  ThreadBox* box = impl_->d().boxOf(t->id);
  if (!box || !box->waiting || box->windows.empty()) return nullptr;
  return box->windows.back();
}

void DesktopDriver::Impl::enter(DesktopDriver& driver, const std::string& name, const std::string& text, bool keys) {
  Window& w = topWindow(driver);
  int n = control(w, name).number();
  WindowView* v = view(&w);
  bool byWidget = w.usable(n) && v && (keys ? v->typeInto(n, text) : v->setInto(n, text));
  act(driver, w, {UserAction::Kind::Type, n, text, 0}, byWidget);
}

void DesktopDriver::type(const std::string& name, const std::string& text) { impl_->enter(*this, name, text, true); }

void DesktopDriver::set(const std::string& name, const std::string& text) { impl_->enter(*this, name, text, false); }

void DesktopDriver::press(const std::string& name) {
  Window& w = impl_->topWindow(*this);
  // A button of the window's toolbar, clicked as the buttons of the window are.
  if (const ToolButton* t = w.find(name) ? nullptr : w.tool(name)) {
    WindowView* v = impl_->view(&w);
    bool byWidget = v && v->pressTool(name);
    return impl_->act(*this, w, {UserAction::Kind::Tool, 0, "", t->id}, byWidget);
  }
  int n = impl_->control(w, name).number();
  WindowView* v = impl_->view(&w);
  bool byWidget = w.usable(n) && v && v->pressControl(n);
  impl_->act(*this, w, {UserAction::Kind::Press, n, "", 0}, byWidget);
}

void DesktopDriver::tab(const std::string& sheet, int number) {
  Window& w = impl_->topWindow(*this);
  int n = impl_->control(w, sheet).number();
  WindowView* v = impl_->view(&w);
  bool byWidget = w.usable(n) && v && v->chooseTab(n, number);
  impl_->act(*this, w, {UserAction::Kind::Tab, n, "", number}, byWidget);
}

void DesktopDriver::row(const std::string& list, int number) {
  Window& w = impl_->topWindow(*this);
  int n = impl_->control(w, list).number();
  WindowView* v = impl_->view(&w);
  bool byWidget = w.usable(n) && v && v->highlightRow(n, number);
  impl_->act(*this, w, {UserAction::Kind::Row, n, "", number}, byWidget);
}

void DesktopDriver::key(int keycode, const std::string& name) {
  Window& w = impl_->topWindow(*this);
  int n = name.empty() ? 0 : impl_->control(w, name).number();
  WindowView* v = impl_->view(&w);
  bool byWidget = v && (!n || w.usable(n)) && v->pressKey(n, keycode);
  impl_->act(*this, w, {UserAction::Kind::Key, n, "", keycode}, byWidget);
}

void DesktopDriver::close() {
  Window& w = impl_->topWindow(*this);
  WindowView* v = impl_->view(&w);
  if (v) v->close();  // the close box: the view asks the procedure
  impl_->act(*this, w, {UserAction::Kind::Close, 0, "", 0}, v != nullptr);
}

void DesktopDriver::settle() { impl_->waitIdle(); }

void DesktopDriver::answer(unsigned button) {
  std::lock_guard<std::mutex> lock(impl_->answersMutex);
  impl_->answers.push_back(button);
}

std::vector<ShownMessage> DesktopDriver::messages() const { return impl_->display->messages(); }

std::string DesktopDriver::lastMessage() const {
  auto all = messages();
  return all.empty() ? std::string() : all.back().request.text;
}

void DesktopDriver::setToday(int64_t day) { impl_->display->setToday(day); }

QWidget* DesktopDriver::topView() {
  Window* w = top();
  return w ? impl_->view(w) : nullptr;
}

QWidget* DesktopDriver::widget(const std::string& control) {
  Window* w = top();
  WindowView* v = w ? impl_->view(w) : nullptr;
  if (!v) return nullptr;
  Control* c = w->find(control);
  return c ? v->widgetOf(c->number()) : nullptr;
}

bool DesktopDriver::screenshot(const std::string& file) {
  QWidget* v = topView();
  if (!v) return false;
  // On an X screen under a window manager the picture is what the user sees of the window, its
  // title bar and frame included; elsewhere (offscreen, no manager) the window's own drawing.
  QWidget* w = v->window();
  QRect frame = w->frameGeometry();
  QPixmap shot;
  if (QGuiApplication::platformName() == "xcb" && frame != w->geometry() && w->screen()) {
    QApplication::processEvents();
    shot = w->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  }
  if (shot.isNull()) shot = v->grab();
  return shot.save(QString::fromStdString(file), "PNG");
}

}  // namespace kopa::desktop
