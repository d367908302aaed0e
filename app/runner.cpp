/*
 * Plays a parsed script against a driver, turning its lines into user actions, checks and printed
 * output. Leading sql lines run at once and leading presets become steps that the driver runs just
 * ahead of the procedure; the remaining lines then go one by one through runLine. A bad line
 * throws, and the loops turn the exception into ExitError with the line number, while an unmet
 * expectation comes back as ExitExpectation; either one ends the run. Procedure data is read
 * through onProcedureThread, and messagesSeen_ remembers which driver messages have been printed.
 */
#include "runner.h"

#include <kopa/data/catalog.h>
#include <kopa/data/database.h>
#include <kopa/data/globals.h>
#include <kopa/data/record.h>

#include <sstream>

namespace kopa2::host {

using namespace kopa;

namespace {

// These words are part of what `show` prints, so changing one changes the output of existing
// scripts. With no default label, a compiler can warn when a new kind is missing here.
const char* kindName(ControlKind k) {
  switch (k) {
    case ControlKind::Entry: return "entry";
    case ControlKind::TextBox: return "textbox";
    case ControlKind::Display: return "text";
    case ControlKind::Prompt: return "prompt";
    case ControlKind::Button: return "button";
    case ControlKind::Check: return "check";
    case ControlKind::DropList: return "droplist";
    case ControlKind::Combo: return "combo";
    case ControlKind::Option: return "option";
    case ControlKind::Radio: return "radio";
    case ControlKind::Spin: return "spin";
    case ControlKind::List: return "list";
    case ControlKind::Sheet: return "sheet";
    case ControlKind::Tab: return "tab";
    case ControlKind::Group: return "group";
  }
  return "?";
}

// Walks up the parents until number 0, so an enabled entry on a disabled tab counts as disabled.
// The walk ends only if the parent chain has no loop.
bool effectivelyDisabled(Window& w, int n) {
  for (int c = n; c; c = w.control(c).parent)
    if (w.control(c).disabled) return true;
  return false;
}

// Serves both `show` and `expect ... text`, so a script compares with exactly what it sees
// printed: "[x]" for a ticked check, or "2" for a sheet whose choice is 2.
std::string shownText(Window& w, Control& c) {
  // A password of "abc" appears as "***", so the output gives away its length but not its text.
  if (c.def().attrs & AttrPassword) return std::string(textLength(c.text), '*');
  if (c.kind() == ControlKind::Check) return c.selected ? "[x]" : "[ ]";
  if (c.kind() == ControlKind::Sheet || c.kind() == ControlKind::List) return std::to_string(w.choice(c.number()));
  return c.text;
}

// Changes A-Z only, 'S' (83) becoming 's' (115), whatever the locale; the bytes of accented
// letters stay as they are.
std::string lower(std::string s) {
  for (char& ch : s)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
  return s;
}

}  // namespace

// Takes the English and the Spanish names alike. The 0 for an unknown name is what makes runLine
// reject the `answer` line.
unsigned buttonByName(const std::string& name) {
  std::string n = lower(name);
  if (n == "ok" || n == "aceptar") return ButtonOk;
  if (n == "yes" || n == "si" || n == "sí") return ButtonYes;
  if (n == "no") return ButtonNo;
  if (n == "abort" || n == "abortar") return ButtonAbort;
  if (n == "retry" || n == "reintentar") return ButtonRetry;
  if (n == "ignore" || n == "ignorar") return ButtonIgnore;
  if (n == "cancel" || n == "cancelar") return ButtonCancel;
  if (n == "help" || n == "ayuda") return ButtonHelp;
  return 0;
}

// Controls are numbered from 1, and the toolbar's buttons follow after the last one. "disabled"
// includes what a control inherits from its parents, while "hidden" is the window's own verdict.
std::string ScriptRunner::describe(Window& w) {
  std::ostringstream s;
  s << w.shownTitle() << '\n';
  for (int n = 1; n <= w.count(); ++n) {
    Control& c = w.control(n);
    s << c.name() << ' ' << kindName(c.kind()) << " \"" << shownText(w, c) << '"';
    if (!w.visible(n)) s << " hidden";
    if (effectivelyDisabled(w, n)) s << " disabled";
    if (c.required) s << " required";
    if (c.readOnly) s << " readonly";
    s << '\n';
  }
  for (const ToolButton& t : w.tools) s << t.name << " tool \"" << t.text << '"' << (t.disabled ? " disabled" : "") << '\n';
  return s.str();
}

// Rows are numbered from 1, as in "1: A | B". A control without a list gives an empty string.
std::string ScriptRunner::describeRows(Control& list) {
  std::ostringstream s;
  if (!list.list) return s.str();
  for (size_t r = 0; r < list.list->rowCount(); ++r) {
    auto cells = list.list->cells(r);
    s << std::to_string(r + 1) << ':';  // digits whatever the stream's locale
    for (size_t i = 0; i < cells.size(); ++i) s << (i ? " | " : " ") << clip(cells[i]);
    s << '\n';
  }
  return s.str();
}

// Throws rather than returning null, so callers can use the window straight away. The checks for
// which no open window is a valid answer ask d_.top() themselves.
Window& ScriptRunner::topWindow() {
  Window* w = d_.top();
  if (!w) throw ScriptError("no hay ninguna ventana abierta");
  return *w;
}

// Continues from the count already printed: with 3 seen and 5 held, it prints the fourth and
// fifth. This relies on the driver keeping its earlier messages in place.
void ScriptRunner::reportNewMessages() {
  auto all = d_.messages();
  for (; messagesSeen_ < all.size(); ++messagesSeen_) {
    const auto& m = all[messagesSeen_];
    out_ << (m.isStop ? "stop: " : "message: ") << m.request.text << '\n';
  }
}

// Returns the status itself so that a check can end with `return fail(...)`.
int ScriptRunner::fail(const ScriptLine& line, const std::string& actual) {
  err_ << "línea " << line.number << ": " << line.text << '\n' << "  valor actual: " << actual << '\n';
  return ExitExpectation;
}

// The forms about windows and messages come first because they must work with no window open;
// everything after them needs one. runLine returns directly from here, so a message that has just
// arrived is printed by the next successful line that is not an expect.
int ScriptRunner::expect(const ScriptLine& line) {
  const auto& w = line.words;
  if (w.size() < 2) throw ScriptError("expect necesita qué esperar");
  std::string what = lower(w[1]);
  if (what == "closed") {
    Window* top = d_.top();
    return top ? fail(line, "abierta la ventana de " + top->procedure) : ExitOk;
  }
  if (what == "window") {
    if (w.size() < 3) throw ScriptError("expect window necesita el nombre del procedimiento");
    Window* top = d_.top();
    std::string actual = top ? top->procedure : "(ninguna ventana)";
    return sameTextNoCase(actual, w[2]) ? ExitOk : fail(line, actual);
  }
  if (what == "message") {
    auto all = d_.messages();
    // Compares with the latest message only, letter for letter, whether or not it was already
    // printed.
    std::string actual = all.empty() ? "(ningún mensaje)" : all.back().request.text;
    return w.size() >= 3 && actual == w[2] ? ExitOk : fail(line, actual);
  }
  if (w.size() < 3) throw ScriptError("expect necesita una propiedad del control");
  Window& win = topWindow();
  Control* c = win.find(w[1]);
  std::string prop = lower(w[2]);
  // A toolbar button is considered only when no control has the name, and only for these two
  // properties; any other property asked of it ends in the unknown control error below.
  if (const ToolButton* t = c ? nullptr : win.tool(w[1]); t && (prop == "disabled" || prop == "enabled"))
    return t->disabled == (prop == "disabled") ? ExitOk : fail(line, "no");
  if (!c) throw ScriptError("la ventana no tiene el control " + w[1]);
  int n = c->number();
  auto flag = [&](bool actual) { return actual ? ExitOk : fail(line, "no"); };
  if (prop == "hidden") return flag(!win.visible(n));
  if (prop == "visible") return flag(win.visible(n));
  if (prop == "disabled") return flag(effectivelyDisabled(win, n));
  if (prop == "enabled") return flag(!effectivelyDisabled(win, n));
  if (prop == "required") return flag(c->required);
  if (prop == "readonly") return flag(c->readOnly);
  // A missing value counts as empty, so `expect ?X text` checks that the control shows nothing.
  std::string expected = w.size() > 3 ? w[3] : "";
  if (prop == "text") {
    std::string actual = shownText(win, *c);
    return actual == expected ? ExitOk : fail(line, "\"" + actual + "\"");
  }
  // Numbers are compared as text here and for rows, so "02" does not match 2.
  if (prop == "selected") {
    std::string actual = std::to_string(win.choice(n));
    return actual == expected ? ExitOk : fail(line, actual);
  }
  if (prop == "rows") {
    std::string actual = std::to_string(c->list ? c->list->rowCount() : 0);
    return actual == expected ? ExitOk : fail(line, actual);
  }
  throw ScriptError("propiedad desconocida: " + w[2]);
}

// Needs at least one word in the line. Commands match in any letter case.
int ScriptRunner::runLine(const ScriptLine& line) {
  const auto& w = line.words;
  std::string cmd = lower(w[0]);
  // n leaves out the command itself, so need(2) asks for three words; extra words are ignored.
  auto need = [&](size_t n) {
    if (w.size() < n + 1) throw ScriptError(cmd + " necesita " + std::to_string(n) + " argumento(s)");
  };
  // The cast drops any fraction, 2.7 becoming 2.
  auto number = [&](const std::string& text) {
    bool ok = false;
    double v = readNumber(text, &ok);
    if (!ok) throw ScriptError("se esperaba un número: " + text);
    return static_cast<int>(v);
  };
  if (cmd == "expect") return expect(line);
  if (cmd == "type") { need(2); d_.type(w[1], w[2]); }
  else if (cmd == "set") { need(2); d_.set(w[1], w[2]); }
  else if (cmd == "press") { need(1); d_.press(w[1]); }
  else if (cmd == "tab") { need(2); d_.tab(w[1], number(w[2])); }
  else if (cmd == "row") { need(2); d_.row(w[1], number(w[2])); }
  else if (cmd == "key") { need(1); d_.key(number(w[1]), w.size() > 2 ? w[2] : ""); }
  else if (cmd == "close") d_.close();
  else if (cmd == "answer") {
    need(1);
    unsigned b = buttonByName(w[1]);
    if (!b) throw ScriptError("botón desconocido: " + w[1]);
    d_.answer(b);
  } else if (cmd == "show") {
    Window& win = topWindow();
    if (w.size() > 1) {
      Control* c = win.find(w[1]);
      if (!c || c->kind() != ControlKind::List) throw ScriptError("la ventana no tiene la lista " + w[1]);
      out_ << describeRows(*c);
    } else {
      out_ << describe(win);
    }
  } else if (cmd == "buffer") {
    need(1);
    std::string value;
    bool found = false;
    // The field is looked up and copied on the procedure's thread, and the text printed back on
    // this one. The captured locals require the call to have finished when it returns. An unknown
    // name is only noted inside, so that the error is thrown here and gets its line number.
    d_.onProcedureThread([&] {
      if (Value* v = findField(w[1])) { value = v->str(); found = true; }
    });
    if (!found) throw ScriptError("campo desconocido: " + w[1]);
    out_ << w[1] << " = " << value << '\n';
  } else if (cmd == "response") {
    int response = 0;
    d_.onProcedureThread([&] { response = GLOBALRESPONSE(); });
    out_ << "response = " << response << '\n';
  } else if (cmd == "sql") {
    runSql(line);
  } else if (cmd == "preset") {
    // run with a procedure has already consumed the presets at the top of the script, so one that
    // arrives here comes too late to prepare the start.
    throw ScriptError("preset va antes de la primera orden que actúa sobre una ventana");
  } else if (cmd == "screenshot") {
    need(1);
    // A display that cannot take pictures only causes a notice, so the same script can go on under
    // either driver.
    if (!d_.screenshot(w[1])) err_ << "línea " << line.number << ": esta pantalla no toma capturas\n";
  } else {
    throw ScriptError("orden desconocida: " + w[0]);
  }
  // Done after each acting command, so a message appears in the output next to the line that
  // caused it.
  reportNewMessages();
  return ExitOk;
}

void ScriptRunner::runSql(const ScriptLine& line) {
  const auto& w = line.words;
  if (w.size() < 2) throw ScriptError("sql necesita 1 argumento(s)");
  Database::Rows rows;
  // The first word picks the call: "SELECT * FROM T" gives "select" and goes to query. Anything
  // but select or with goes to execute, leaving the rows empty and nothing to print.
  std::string head = lower(w[1].substr(0, w[1].find_first_of(" \t\n")));
  DataStatus st = (head == "select" || head == "with") ? Database::query(w[1], rows) : Database::execute(w[1]);
  if (!st) throw ScriptError("la base de datos rechazó la sentencia: " + st.message);
  for (auto& r : rows.rows) {
    for (size_t i = 0; i < r.size(); ++i) out_ << (i ? " | " : "") << r[i];
    out_ << '\n';
  }
}

namespace {

const TableDecl& tableNamed(const std::string& code) {
  const TableDecl* t = Catalog::instance().find(code);
  if (!t) throw ScriptError("tabla desconocida: " + code);
  return *t;
}

}  // namespace

// Names and conditions are checked now, while the line number is at hand; only the writing to the
// buffers is left to the returned step.
std::function<void()> ScriptRunner::preset(const ScriptLine& line) {
  const auto& w = line.words;
  if (w.size() == 4 && lower(w[1]) == "fetch") {
    // Read here, so that a bad condition or a missing row is this line's error.
    const TableDecl& t = tableNamed(w[2]);
    // Sorting by the primary key makes the choice repeatable when several rows meet the condition:
    // the one with the lowest key is taken. Key fields A and B give "A, B".
    std::string order;
    for (int index : t.primaryKey().fields) order += (order.empty() ? "" : ", ") + t.fields[index].column();
    Database::Rows rows;
    DataStatus st = Database::query("SELECT * FROM " + t.sqlName + " WHERE " + w[3] + " ORDER BY " + order, rows);
    if (!st) throw ScriptError("la base de datos rechazó la condición: " + st.message);
    if (rows.rows.empty()) throw ScriptError("ninguna fila de " + w[2] + " cumple " + w[3]);
    std::string code = t.code;
    // The step runs after this function has returned, so it holds copies of the code, columns and
    // values. The buffer is looked up inside it, on the thread that will run the procedure.
    return [code, columns = rows.columns, values = rows.rows.front()] {
      Record& r = buffer(code);
      r.clear();
      store::assignRow(r, columns, values);
      // Read again by its key, as a list hands its row on: the buffer knows the row it holds.
      store::fetch(r, r.table().primaryKey());
    };
  }
  if (w.size() != 3) throw ScriptError("preset necesita TABLA:CAMPO VALOR o fetch TABLA \"CONDICIÓN\"");
  std::string name = w[1];
  // "BCO:BANCO" gives the table "BCO". Without a colon the whole name is tried as a table, and the
  // next line refuses it even if such a table exists.
  const TableDecl& t = tableNamed(name.substr(0, name.find(':')));
  if (name.find(':') == std::string::npos || t.fieldIndex(name) < 0) throw ScriptError("campo desconocido: " + name);
  return [name, value = w[2]] { field(name) = value; };
}

// Stops at the first line that does not return ExitOk. Any standard exception, including one
// thrown by the driver, counts as an error of the current line.
int ScriptRunner::runLines(const std::vector<ScriptLine>& lines, size_t first) {
  for (size_t i = first; i < lines.size(); ++i) {
    const auto& line = lines[i];
    try {
      int rc = runLine(line);
      if (rc != ExitOk) return rc;
    } catch (const std::exception& e) {
      err_ << "línea " << line.number << ": " << e.what() << '\n';
      return ExitError;
    }
  }
  return ExitOk;
}

int ScriptRunner::run(const std::vector<ScriptLine>& lines) { return runLines(lines, 0); }

int ScriptRunner::run(const std::vector<ScriptLine>& lines, std::function<void()> procedure) {
  std::vector<std::function<void()>> presets;
  size_t first = 0;
  for (; first < lines.size(); ++first) {
    const auto& line = lines[first];
    std::string cmd = lower(line.words[0]);
    // The first other command ends the preparation. With sql, preset, press, sql, the loop stops
    // at index 2 and the last sql runs in its turn, after the press.
    if (cmd != "sql" && cmd != "preset") break;
    try {
      // The statement takes effect at once, so a `preset fetch` further down finds the rows it
      // wrote.
      if (cmd == "sql") runSql(line);
      else presets.push_back(preset(line));
    } catch (const std::exception& e) {
      err_ << "línea " << line.number << ": " << e.what() << '\n';
      return ExitError;
    }
  }
  try {
    // Presets run in script order, so the later of two for one field wins. A fetch clears its
    // table's buffer first, so single fields of that table must be preset after it.
    d_.start([presets = std::move(presets), procedure = std::move(procedure)] {
      for (const auto& p : presets) p();
      procedure();
    });
  } catch (const std::exception& e) {
    // No script line is to blame at this point, so the error carries no line number.
    err_ << e.what() << '\n';
    return ExitError;
  }
  // Prints what the procedure reported while opening, ahead of any output from the remaining
  // lines.
  reportNewMessages();
  return runLines(lines, first);
}

}  // namespace kopa2::host
