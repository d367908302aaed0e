#include <kopa2/lookup.h>
#include <kopa2/procedure_window.h>

#include <kopa/cl/errors.h>
#include <kopa/cl/file_manager.h>
#include <kopa/procedures.h>
#include <kopa/rt/display.h>
#include <kopa/rt/programmer_error.h>

#include <algorithm>

namespace kopa2 {

using namespace kopa;

namespace {

// A form field, a local of the procedure or a global, by name.
Value valueOf(ProcedureWindow& w, const std::string& name) {
  if (Value* v = w.locals.find(name)) return *v;
  if (Value* v = findField(name)) return *v;
  if (GlobalVar* g = findGlobal(name)) return g->snapshot();
  programmerError("una búsqueda lee " + name + ", que no es campo, local ni global");
  return Value();
}

Value& formField(ProcedureWindow& w, const CodeLookup& l) {
  std::string name = l.field;
  if (name.empty()) {
    int entry = w.ctl(l.entry);
    if (!entry) return strayValue();
    name = w.win().control(entry).def().use;
  }
  if (Value* v = w.locals.find(name)) return *v;
  return field(name);
}

// The code (and the company, and the further key fields) into the referenced buffer.
void primeKey(ProcedureWindow& w, const CodeLookup& l) {
  field(l.code) = formField(w, l);
  Record& ref = buffer(l.table);
  if (l.company && ref.table().fieldIndex("COMPANIA") >= 0) ref["COMPANIA"] = glo::CIAUSR().get();
  for (const auto& [target, source] : l.primes) field(target) = valueOf(w, source);
}

// Runs the list with request 4: through the window's Run (downgraded by its rights) or directly.
bool pick(ProcedureWindow& w, const CodeLookup& l) {
  if (l.context) l.context(w);
  if (l.list) return w.Run(l.list, SelectRequest) == CompletedResponse;
  GLOBALREQUEST() = SelectRequest;
  callProcedure(l.procedure);
  w.RESPONSE = GLOBALRESPONSE();
  return w.RESPONSE == CompletedResponse;
}

Value& target(ProcedureWindow& w, const std::string& name) {
  if (Value* v = w.locals.find(name)) return *v;
  return field(name);
}

// A picked key longer than the form's field would be stored cut and then name another row or
// none: the pick is refused with a message and the field keeps what it held.
bool fitsTheForm(ProcedureWindow& w, const Value& into, const std::string& source) {
  const std::string chosen = field(source).clipped();
  if (!into.traits().isText() || textLength(chosen) <= static_cast<size_t>(into.traits().capacity())) return true;
  message("El código " + chosen + " tiene más de " + std::to_string(into.traits().capacity()) +
              " caracteres y no cabe en este campo",
          w.win().title, MessageIcon::Exclamation, ButtonOk, ButtonOk);
  return false;
}

bool isKeyOf(const CodeLookup& l, const std::string& source) {
  const TableDecl& t = buffer(l.table).table();
  int index = t.fieldIndex(source);
  const auto& key = t.primaryKey().fields;
  return source == l.code || std::find(key.begin(), key.end(), index) != key.end();
}

// The chosen row's code (or the fields the lookup names) into the form; false when a key does
// not fit the form's field, and then nothing is copied.
bool copyBack(ProcedureWindow& w, const CodeLookup& l) {
  if (l.copyBack.empty()) {
    Value& into = formField(w, l);
    if (!fitsTheForm(w, into, l.code)) return false;
    into = field(l.code);
    return true;
  }
  for (const auto& [to, source] : l.copyBack)
    if (isKeyOf(l, source) && !fitsTheForm(w, target(w, to), source)) return false;
  for (const auto& [to, source] : l.copyBack) target(w, to) = field(source);
  return true;
}

}  // namespace

int ValidateCodeField(ProcedureWindow& w, const CodeLookup& l) {
  int entry = w.ctl(l.entry);
  bool required = entry && w.win().control(entry).required;
  const bool blank = formField(w, l).blank();
  // A blank optional code is accepted as it is.
  if (!blank || required) {
    primeKey(w, l);
    FileManager& ref = Access(l.table);
    bool found = (l.plainRead ? ref.Get(l.key) : ref.TryFetch(l.key)) == 0;
    // OK finds a required code blank: the user hears which entry it is before its list opens.
    if (!found && blank && w.completing()) {
      w.win().showTabOf(entry);
      w.win().select(entry);
      (w.ERRORS ? *w.ERRORS : ModuleErrors()).Throw(ErrorClass::FieldRequired, fieldLabel(w.win(), w.win().control(entry)));
    }
    if (!found && !(pick(w, l) && copyBack(w, l))) {
      w.win().select(entry);
      if (l.cancelled) l.cancelled(w);
      return StepStop;
    }
  }
  w.Reset(false);
  if (l.followUp) l.followUp(w);
  return StepGoOn;
}

int PickCodeValue(ProcedureWindow& w, const CodeLookup& l) {
  w.Update();
  // The list opens near the current code.
  primeKey(w, l);
  bool chosen = pick(w, l);
  // A refused code counts as no pick.
  bool picked = chosen && copyBack(w, l);
  w.Reset(true);
  if (!picked && l.cancelled) l.cancelled(w);
  else if (l.followUp) l.followUp(w);
  if (chosen && !picked && !l.entry.empty()) w.win().select(w.ctl(l.entry));
  return StepGoOn;
}

int TakeLookups(ProcedureWindow& w, const std::vector<CodeLookup>& lookups, int accepted) {
  if (!accepted) return StepGoOn;
  for (const auto& l : lookups) {
    if (!l.entry.empty() && accepted == w.ctl(l.entry)) return ValidateCodeField(w, l);
    if (!l.button.empty() && accepted == w.ctl(l.button)) return PickCodeValue(w, l);
  }
  return StepGoOn;
}

}  // namespace kopa2
