/*
 * Defines a window with many kinds of control, two of them tabs that cannot be chosen, and runs a
 * small procedure on it. runDeskWindow registers the definition, creates the variables, binds them
 * to the window by name and runs the manager until the window closes. The manager records each
 * event it takes in Seen before handling it, and answers the buttons with changes the tests then
 * look for on the widgets. PagedRows feeds the list one page at a time and moves on when the list
 * asks to scroll down.
 */
#include "desk_window.h"

#include <kopa/data/globals.h>
#include <kopa2/windows.h>

#include <mutex>

namespace desk {

using namespace kopa;
using namespace kopa2::wd;

void registerDeskWindow() {
  static std::once_flag once;
  // Every start of the procedure comes through here, but the definition is registered once per
  // process.
  std::call_once(once, [] {
    WindowDef w{.id = kWindowId, .title = "Ventana de prueba: Señal"};
    // These two tabs are built apart so that their attributes can be set before they join the
    // list.
    ControlDef hiddenTab = tab("?Tab:3", "Oculta", "?Sheet");
    hiddenTab.attrs = AttrHidden;
    ControlDef disabledTab = tab("?Tab:4", "Inactiva", "?Sheet");
    disabledTab.attrs = AttrDisabled;
    w.controls = {
        sheet("?Sheet"),
        tab("?Tab:1", "&General", "?Sheet"),
        prompt("?Name:Prompt", "&Nombre :", "?Tab:1"),
        entry("?Name", "LOC:NAME", "@s30", "Nombre del tercero", AttrUpper, "?Tab:1"),
        prompt("?Code:Prompt", "Código :", "?Tab:1"),
        entry("?Code", "LOC:CODE", "@s5", "", AttrCaps, "?Tab:1"),
        button("?PickCode", "...", "", "?Tab:1"),
        prompt("?Amount:Prompt", "Valor :", "?Tab:1"),
        entry("?Amount", "LOC:AMOUNT", "@n-10.2", "", 0, "?Tab:1"),
        prompt("?Secret:Prompt", "Clave :", "?Tab:1"),
        entry("?Secret", "LOC:SECRET", "@s10", "", AttrPassword, "?Tab:1"),
        entry("?Shown", "LOC:SHOWN", "@s10", "", AttrReadOnly, "?Tab:1"),
        text("?Literal", "Señal de prueba", "?Tab:1"),
        show("?Display", "LOC:AMOUNT", "@n-10.2", "?Tab:1"),
        check("?Active", "&Activo", "LOC:ACTIVE", "", "?Tab:1"),
        tab("?Tab:2", "&Opciones", "?Sheet"),
        prompt("?Kind:Prompt", "Tipo :", "?Tab:2"),
        dropList("?Kind", "LOC:KIND", "Calculado|#C|Fijo|#F", "", "?Tab:2"),
        combo("?Where", "LOC:WHERE", "CxP|CxC|Contabilidad", "@s20", "", "?Tab:2"),
        option("?Role", "Rol", "LOC:ROLE", "?Tab:2"),
        radio("?Role:1", "Usuario", "?Role"),
        radio("?Role:2", "Supervisor", "?Role"),
        spin("?Priority", "LOC:PRIORITY", "@n3", "", 0, "?Tab:2"),
        textBox("?Notes", "LOC:NOTES", "@s200", "", "?Tab:2"),
        group("?Bank", "Consignar en", "?Tab:2"),
        prompt("?Bank:Prompt", "Banco :", "?Bank"),
        entry("?BankCode", "LOC:BANK", "@s4", "", 0, "?Bank"),
        hiddenTab,
        disabledTab,
        list("?List", {column("Código", "C", "@s5", 30), column("Descripción", "D", "@s30", 80, false, "Datos"),
                       column("Valor", "V", "@n10.2", 40, true, "Montos"), carried("K")}),
        button("?Toggle", "&Cambiar"),
        button("?Ask", "&Preguntar"),
        button("?OK", "&Aceptar"),
        button("?Cancel", "Cancelar"),
        button("?Help", "A&yuda"),
    };
    registerWindowDefinition(std::move(w));
  });
}

// A last page may be short: with five rows and first_ at 3, this gives 2.
size_t PagedRows::rowCount() { return std::min(kPage, all_.size() - first_); }

std::vector<std::string> PagedRows::cells(size_t row) { return all_[first_ + row]; }

// With six rows, first_ goes from 0 to 3; a second call leaves it there, since 3 + 3 is not below
// 6. The selection returns to the first row in either case.
void PagedRows::nextPage() {
  if (first_ + kPage < all_.size()) first_ += kPage;
  selected_ = 1;
}

// Control numbers come from the window, so once the procedure has ended and window is null the
// answer is false whatever was recorded.
bool Seen::accepted(const std::string& control) const {
  for (const auto& e : events)
    if (e.kind == EventKind::Accepted && window && e.control == window->number(control)) return true;
  return false;
}

// A negative control, the default, counts events of that kind from any control.
int Seen::count(EventKind kind, int control) const {
  int n = 0;
  for (const auto& e : events)
    if (e.kind == kind && (control < 0 || e.control == control)) ++n;
  return n;
}

namespace {

constexpr int kInsertKey = 45;

class DeskWindow : public WindowManager {
public:
  DeskWindow(Seen& seen, PagedRows& rows) : seen_(seen), rows_(rows) {}

  int Init() override {
    Window& w = *window();
    FIRSTFIELD = w.number("?Name");
    w.attachList(w.number("?List"), &rows_);
    AddCloseControl(w.number("?Cancel"), CancelledResponse);
    w.bindKey(F1Key, w.number("?Help"));
    Open();
    w.alert(AltF12);
    // Keys of the list alone, as a list's locator and popup alert theirs.
    w.alert('7', w.number("?List"));
    w.alert(kInsertKey, w.number("?List"));
    return StepGoOn;
  }

  int TakeEvent() override {
    // Recorded before the base class handles it, so an event is kept whatever the handling
    // decides.
    seen_.events.push_back(window()->current());
    return WindowManager::TakeEvent();
  }

  int TakeFieldEvent() override {
    if (event().kind == EventKind::ScrollDown) rows_.nextPage();
    return StepGoOn;
  }

  // ?OK returns early once it has closed the window. The other controls go on to the base class,
  // which ends the procedure for ?Cancel through the close control set in Init, unless the user
  // declines the question below.
  int TakeAccepted() override {
    Window& w = *window();
    int c = accepted();
    if (c == w.number("?Toggle")) {
      w.hide(w.number("?Name"));
      w.disable(w.number("?Code"));
      w.setRequired(w.number("?Amount"), true);
      w.setText(w.number("?Code:Prompt"), "Cambiado :");
      w.setText(w.number("?Bank"), "Desembolsar de");
      w.setReadOnly(w.number("?Secret"), true);
      w.hide(w.number("?Tab:2"));
      w.title = "Título cambiado";
      w.status[1] = "Insertando";
      // Written straight into the variable, so display() is called afterwards to bring the
      // controls up to date.
      seen_.vars["LOC:AMOUNT"] = 12.5;
      w.display();
    } else if (c == w.number("?Ask")) {
      seen_.answer = message("¿Seguro?|Segunda línea", "Pregunta", MessageIcon::Question, ButtonYes | ButtonNo, ButtonYes);
    } else if (c == w.number("?OK")) {
      closeWindow(CompletedResponse);
      return StepGoOn;
    } else if (c == w.number("?Cancel") && !seen_.vars["LOC:NAME"].blank() &&
               message("¿Desea salir sin guardar?", "", MessageIcon::Question, ButtonYes | ButtonNo, ButtonNo) != ButtonYes) {
      return StepStop;  // a cancel that asks first, when something was typed
    }
    return WindowManager::TakeAccepted();
  }

private:
  Seen& seen_;
  PagedRows& rows_;
};

}  // namespace

void runDeskWindow(Seen& seen, PagedRows& rows) {
  registerDeskWindow();
  auto& v = seen.vars;
  // A second run with the same Seen starts from fresh variables; its events are left as they were.
  v.clear();
  // The text sizes are one more than the entry's picture, as 31 for @s30.
  v.emplace("LOC:NAME", Value(cstring(31)));
  v.emplace("LOC:CODE", Value(cstring(6)));
  v.emplace("LOC:AMOUNT", Value(realField(2)));
  v.emplace("LOC:SECRET", Value(cstring(11)));
  v.emplace("LOC:SHOWN", Value(cstring(11)));
  v.emplace("LOC:ACTIVE", Value(cstring(2)));
  v.emplace("LOC:KIND", Value(cstring(2)));
  v.emplace("LOC:WHERE", Value(cstring(21)));
  v.emplace("LOC:ROLE", Value(cstring(2)));
  v.emplace("LOC:PRIORITY", Value(shortField()));
  v.emplace("LOC:NOTES", Value(cstring(201)));
  v.emplace("LOC:BANK", Value(cstring(5)));
  v["LOC:SHOWN"] = "fijo";
  v["LOC:KIND"] = "F";
  v["LOC:ROLE"] = "S";
  v["LOC:SECRET"] = "abc";
  // The window gets pointers into the map. They stay valid because std::map does not move its
  // elements when others are added. An unknown name gives null.
  Window w(windowDefinition(kWindowId), [&v](const std::string& name) -> Value* {
    auto it = v.find(name);
    return it == v.end() ? nullptr : &it->second;
  });
  w.procedure = "Test:Desk";
  seen.window = &w;
  DeskWindow manager(seen, rows);
  manager.setWindow(&w);
  seen.response = manager.Run();
  // The window is local to this function, so the pointer is cleared before it goes out of scope.
  seen.window = nullptr;
}

}  // namespace desk
