// The windows of the security module: the rights-definition window, which shows the controls a
// window listed for its rights, and the date picker. The alert-key hand-over only remembers.
#include <kopa/cl/window_manager.h>
#include <kopa/rt/picture.h>
#include <kopa/rt/rows_list.h>
#include <kopa/rt/window_def.h>
#include <kopa/waq55.h>

#include <mutex>

namespace kopa::waq55 {

namespace {
// One mutex guards both fields. The traertf list grows with each O_TRAERTF call until
// clearRecordedCalls, while waq045 holds just the latest WAQ045 call.
struct Recorded {
  std::mutex mutex;
  std::vector<TraertfCall> traertf;
  std::optional<Waq045Call> waq045;
};
Recorded& recorded() {
  static Recorded r;
  return r;
}

// Fills one control for the two window definitions. A control given no `use` is tied to no
// variable, so its window's resolver has nothing to supply for it.
ControlDef control(std::string name, ControlKind kind, std::string text, std::string use = "",
                   std::string picture = "") {
  ControlDef c;
  c.name = std::move(name);
  c.kind = kind;
  c.text = std::move(text);
  c.use = std::move(use);
  c.picture = std::move(picture);
  return c;
}

const WindowDef& rightsWindow() {
  static const WindowDef def = [] {
    WindowDef w{.id = "WAQ045", .title = "Definición de Seguridad"};
    ControlDef list = control("?List", ControlKind::List, "");
    list.columns = {{"Control", "NOMBRECONTROL", "@s40", 160, false, ""}};
    w.controls = {control("?String1", ControlKind::Display, "Controles del procedimiento"), list,
                  control("?Close", ControlKind::Button, "&Cerrar")};
    return w;
  }();
  return def;
}

const WindowDef& calendarWindow() {
  static const WindowDef def = [] {
    WindowDef w{.id = "O_CALENDAR", .title = "Calendario"};
    w.controls = {control("?Fecha:Prompt", ControlKind::Prompt, "Fecha :"),
                  control("?Fecha", ControlKind::Entry, "", "LOC:FECHA", "@d6."),
                  control("?OK", ControlKind::Button, "&Aceptar"), control("?Cancel", ControlKind::Button, "Cancelar")};
    return w;
  }();
  return def;
}

// A small window run by its own manager: closes on one of its buttons.
class SimpleWindow : public WindowManager {
public:
  // The manager is handed the address of this object's own window_, so a SimpleWindow has to stay
  // where it was built for as long as it runs.
  SimpleWindow(const WindowDef& def, Window::Resolver resolve) : window_(def, std::move(resolve)) {
    window_.procedure = def.id;
    setWindow(&window_);
  }
  int Init() override {
    Open();
    return StepGoOn;
  }
  // The number given to closeWindow is what the caller tests after Run: 1 means accepted, 2 means
  // cancelled or closed. O_CALENDAR keeps the new date only on 1.
  int TakeAccepted() override {
    int c = accepted();
    if (is(c, "?OK")) closeWindow(1);
    if (is(c, "?Cancel") || is(c, "?Close")) closeWindow(2);
    return StepGoOn;
  }
  Window& window() { return window_; }

private:
  // Each small window has some of these buttons, not all.
  bool is(int c, const char* button) {
    // find gives null for a button this window lacks, such as ?OK in the rights window, so the
    // pointer is tested before its number is compared.
    const Control* b = window_.find(button);
    return b && b->number() == c;
  }

  Window window_;
};
}  // namespace

int O_TRAERTF(const std::string& workText, const std::string& application,
              const std::string& module, const std::string& procedure) {
  Recorded& r = recorded();
  std::lock_guard lock(r.mutex);
  r.traertf.push_back({workText, application, module, procedure});
  return 0;
}

void WAQ045(std::vector<ControlName>& controls, std::vector<FieldName>& fields) {
  {
    // The inner block frees the lock before the window runs. Held through Run, it would block
    // every O_TRAERTF or lastWaq045 call until the user closed the window.
    Recorded& r = recorded();
    std::lock_guard lock(r.mutex);
    r.waq045 = Waq045Call{controls, fields};
  }
  // Declared before the window that is given its address, so the rows are destroyed after it.
  RowsList rows;
  for (auto& c : controls) rows.rows.push_back({c.NOMBRECONTROL});
  SimpleWindow w(rightsWindow(), [](const std::string&) { return nullptr; });
  w.window().attachList(w.window().number("?List"), &rows);
  w.Run();
}

int64_t O_CALENDAR(int64_t seed) {
  // The date entry edits `day` through the resolver, so `seed` stays untouched as the answer for a
  // cancel. With seed 80000 and 80005 entered, ?OK returns 80005 and ?Cancel returns 80000.
  Value day(dateField());
  day = seed;
  SimpleWindow w(calendarWindow(), [&day](const std::string& name) { return name == "LOC:FECHA" ? &day : nullptr; });
  w.FIRSTFIELD = w.window().number("?Fecha");
  return w.Run() == 1 ? day.integer() : seed;
}

std::vector<TraertfCall> traertfCalls() {
  Recorded& r = recorded();
  std::lock_guard lock(r.mutex);
  // The copy is made while the lock is still held, so the caller can walk it as other threads add
  // calls.
  return r.traertf;
}

std::optional<Waq045Call> lastWaq045() {
  Recorded& r = recorded();
  std::lock_guard lock(r.mutex);
  return r.waq045;
}

void clearRecordedCalls() {
  Recorded& r = recorded();
  std::lock_guard lock(r.mutex);
  r.traertf.clear();
  r.waq045.reset();
}

}  // namespace kopa::waq55
