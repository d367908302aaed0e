#include <kopa2/reference_dimensions.h>

#include <kopa2/dimension_values.h>

#include <kopa/zulq.h>

#include <cassert>

namespace kopa2 {

using namespace kopa;

namespace {
// One below the size of the cstring(36) locals declared in the constructor, so the two must change
// together.
constexpr size_t DescriptionWidth = 35;
}

ReferenceDimensions::ReferenceDimensions(ProcedureWindow& form, ReferenceDimensionsConfig config)
    : form_(form), config_(std::move(config)) {
  assert(config_.source && "the dimensions need their source rows");
  assert((!config_.fillDependents || config_.sourceOwner) && "the dependent fill needs the source queue");
  for (const auto& s : config_.slots) form_.locals.declare(s.description, cstring(36));
}

DimensionSlot* ReferenceDimensions::slotNamed(const std::string& name) {
  for (auto& s : config_.slots)
    if (s.named(name)) return &s;
  return nullptr;
}

Value& ReferenceDimensions::value(const DimensionSlot& s) { return field(s.field); }

// The third-party slot is the one exception: it stays optional while the system variable read by
// refresh() says so.
bool ReferenceDimensions::requiredWhenBound(const DimensionSlot& s) const {
  if (!config_.requiredWhenBound) return false;
  return !(s.thirdParty() && thirdPartyOptional_);
}

void ReferenceDimensions::bind(DimensionSlot& s, const std::string& name, int scope) {
  Window& w = form_.win();
  for (const auto* c : {&s.prompt, &s.entry, &s.button}) w.enable(form_.ctl(*c));
  w.setRequired(form_.ctl(s.entry), requiredWhenBound(s));
  s.boundName = clip(name);
  s.scope = scope;
  std::string code = value(s).clipped();
  // A third party's code is looked up by itself; other codes need the scope and the bound name, so
  // both are set above.
  std::string text = s.thirdParty() ? FetchThirdPartyName(code) : describeDimensionValue(scope, s.boundName, code);
  form_.locals[s.description] = cutText(text, DescriptionWidth);
}

// Clears the binding and the description but leaves the field's stored value in the record.
void ReferenceDimensions::unbind(DimensionSlot& s) {
  Window& w = form_.win();
  for (const auto* c : {&s.prompt, &s.entry, &s.button}) w.disable(form_.ctl(*c));
  w.setRequired(form_.ctl(s.entry), false);
  s.boundName.clear();
  s.scope = 0;
  form_.locals[s.description] = "";
}

void ReferenceDimensions::unbindAll() {
  for (auto& s : config_.slots) unbind(s);
}

void ReferenceDimensions::setContainer(bool open) {
  if (config_.containerAction == ContainerAction::None) return;
  int c = form_.ctl(config_.container);
  switch (config_.containerAction) {
    case ContainerAction::None: return;
    case ContainerAction::Enable: open ? form_.win().enable(c) : form_.win().disable(c); return;
    case ContainerAction::Show: open ? form_.win().unhide(c) : form_.win().hide(c); return;
  }
}

void ReferenceDimensions::readThirdPartyOption() {
  if (!config_.thirdPartyOptional) return;
  const SystemVariable& v = *config_.thirdPartyOptional;
  // Only the value 1 makes the third party optional.
  thirdPartyOptional_ = readNumber(zulq::LEERVSV(v.name, 0, v.description, v.type, v.defaultValue)) == 1;
}

void ReferenceDimensions::refresh() {
  // Closed first, so that a closed gate or a record without references leaves it closed.
  setContainer(false);
  if (config_.gate && !config_.gate()) {
    if (config_.closedGateMakesOptional)
      for (auto& s : config_.slots) form_.win().setRequired(form_.ctl(s.entry), false);
    return;
  }
  readThirdPartyOption();
  ReferenceSource& source = *config_.source;
  // One row is enough to know that there are references; the source is started again below for the
  // full walk.
  int found = source.start() && source.next() ? 1 : 0;
  // When the count accumulates, one earlier hit keeps it above zero: 1 + 0 is still 1, so the
  // container opens and the slots are unbound even if this source has no rows.
  referenceCount_ = config_.countAccumulates ? referenceCount_ + found : found;
  // The queue follows the record's current source rows: none left from an earlier concept.
  remembered_.clear();
  if (referenceCount_ == 0) return;

  setContainer(true);
  unbindAll();
  // The rows are gathered first so that the walk is over before checkDimension() and bind() make
  // lookups of their own.
  std::vector<SourceRow> rows;
  if (source.start())
    while (auto row = source.next()) rows.push_back(std::move(*row));
  for (const auto& row : rows) {
    std::optional<DimensionDefinition> d = checkDimension(row.dimension);
    if (!d) continue;
    // Remembered even when the form has no slot for the dimension, under its defined name.
    if (config_.sourceOwner) remembered_.push_back({row.company, row.owner, d->name});
    if (DimensionSlot* s = slotNamed(d->name)) bind(*s, d->name, d->scope);
  }
  form_.Display();
}

bool ReferenceDimensions::owns(int control) {
  if (!control) return false;
  for (const auto& s : config_.slots)
    if (form_.ctl(s.entry) == control || form_.ctl(s.button) == control) return true;
  return false;
}

int ReferenceDimensions::TakeAccepted(int control) {
  for (auto& s : config_.slots) {
    if (form_.ctl(s.entry) == control) return s.thirdParty() ? validateThirdParty(s) : validateEntry(s);
    if (form_.ctl(s.button) == control) return pickValue(s);
  }
  return StepGoOn;
}

}  // namespace kopa2
