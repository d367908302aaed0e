// A slot's entry (ValidateDimensionEntry) and its pick button (PickDimensionValue): the field
// lookups of the frame, on the value table of the slot's scope or on the third parties.
#include <kopa2/reference_dimensions.h>

#include <kopa2/dimension_values.h>

namespace kopa2 {

using namespace kopa;

// The value lists are called directly: the form's rights never turn them into view-only calls.
CodeLookup ReferenceDimensions::lookupFor(DimensionSlot& s, int scope) {
  CodeLookup l;
  l.entry = s.entry;
  l.button = s.button;
  l.field = s.field;
  if (s.thirdParty()) {
    // Entry and button alike look the party up by PRO:IDTERCERO and store it.
    l.table = "PRO";
    l.key = "PRO:PROLLAVE";
    l.code = "PRO:IDTERCERO";
    l.company = false;
    l.plainRead = true;
    l.procedure = "KOPA1:SLCPRO";
  } else {
    const std::string t = scope ? "DTX" : "DTS";
    l.table = t;
    l.key = t + ":" + t + "LLAVE";
    l.code = t + ":CODIGO";
    l.primes = {{t + ":INDICE", "GLO:INDICE"}};
    l.procedure = dimensionValueList(scope);
  }
  // The value stands (found, picked, or kept after a cancelled pick): the slot shows it and its
  // dependants follow it, except while OK checks the entries: a dependant changed since stays.
  l.followUp = [this, &s, scope](ProcedureWindow& w) {
    bind(s, s.boundName, scope);
    if (config_.fillDependents && !w.completing()) loadDependents(s.boundName, value(s).clipped());
    w.Display();
  };
  return l;
}

int ReferenceDimensions::validateEntry(DimensionSlot& s) {
  bool required = form_.win().control(form_.ctl(s.entry)).required;
  if (!s.bound() || (value(s).blank() && !required)) {
    form_.Reset();
    return StepGoOn;
  }
  // The check leaves the slot's own definition, whose scope says where its values are.
  return ValidateCodeField(form_, lookupFor(s, definitionOf(s.boundName).scope));
}

int ReferenceDimensions::validateThirdParty(DimensionSlot& s) {
  if (!s.bound()) return StepGoOn;
  glo::INDICE().set(s.boundName);
  return ValidateCodeField(form_, lookupFor(s, s.scope));
}

int ReferenceDimensions::pickValue(DimensionSlot& s) {
  if (!s.bound()) {
    form_.Update();
    return StepGoOn;
  }
  if (s.thirdParty()) {
    glo::INDICE().set(s.boundName);
    return PickCodeValue(form_, lookupFor(s, s.scope));
  }
  return PickCodeValue(form_, lookupFor(s, definitionOf(s.boundName).scope));
}

}  // namespace kopa2
