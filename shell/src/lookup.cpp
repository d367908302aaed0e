#include <kopa2/lookup.h>
#include <kopa2/procedure_window.h>

#include <kopa/cl/file_manager.h>
#include <kopa/procedures.h>

#include <cassert>

namespace kopa2 {

using namespace kopa;

namespace {

// A form field, a local of the procedure or a global, by name.
Value valueOf(ProcedureWindow& w, const std::string& name) {
  if (Value* v = w.locals.find(name)) return *v;
  if (Value* v = findField(name)) return *v;
  GlobalVar* g = findGlobal(name);
  assert(g && "a lookup reads a field, a local or a global");
  return g->snapshot();
}

Value& formField(ProcedureWindow& w, const CodeLookup& l) {
  std::string name = l.field;
  if (name.empty()) {
    Control* c = w.win().find(l.entry);
    assert(c && "the lookup's entry is not on the window");
    name = c->def().use;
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

void copyBack(ProcedureWindow& w, const CodeLookup& l) {
  if (l.copyBack.empty()) {
    formField(w, l) = field(l.code);
    return;
  }
  for (const auto& [target, source] : l.copyBack) {
    if (Value* v = w.locals.find(target)) *v = field(source);
    else field(target) = field(source);
  }
}

}  // namespace

int ValidateCodeField(ProcedureWindow& w, const CodeLookup& l) {
  int entry = w.ctl(l.entry);
  bool required = entry && w.win().control(entry).required;
  // A blank optional code is accepted as it is.
  if (!formField(w, l).blank() || required) {
    primeKey(w, l);
    FileManager& ref = Access(l.table);
    bool found = (l.plainRead ? ref.Get(l.key) : ref.TryFetch(l.key)) == 0;
    if (!found) {
      if (!pick(w, l)) {
        w.win().select(entry);
        if (l.cancelled) l.cancelled(w);
        return StepStop;
      }
      copyBack(w, l);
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
  bool picked = pick(w, l);
  if (picked) copyBack(w, l);
  w.Reset(true);
  if (!picked && l.cancelled) l.cancelled(w);
  else if (l.followUp) l.followUp(w);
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
