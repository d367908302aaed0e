/*
 * Shows, enables, requires or clears groups of form controls according to the value of one flag
 * field. A group's test is evaluated by Holds; Apply sets the controls from it, AppliesAfter tells
 * whether an accepted control calls for that again, and ClearOnOk does the clearing postponed
 * until the form is completed.
 */
#include <kopa2/dependent_controls.h>
#include <kopa2/procedure_window.h>

#include <kopa/data/record.h>

namespace kopa2 {

using namespace kopa;

// With no codes the test fails for every value.
FlagTest Is(std::vector<std::string> codes) {
  return [codes = std::move(codes)](const Value& flag) {
    for (const std::string& code : codes)
      if (flag == code) return true;
    return false;
  };
}

// Both sides are upper-cased and the flag is clipped first, so a flag "s" matches the code "S".
FlagTest IsAnyCase(std::vector<std::string> codes) {
  return [codes = std::move(codes)](const Value& flag) {
    std::string value = upper(flag.clipped());
    for (const std::string& code : codes)
      if (value == upper(code)) return true;
    return false;
  };
}

FlagTest Ticked() {
  return [](const Value& flag) { return readNumber(flag.clipped()) == 1; };
}

FlagTest Not(FlagTest test) {
  return [test = std::move(test)](const Value& flag) { return !test(flag); };
}

void ShowControls(ProcedureWindow& form, const std::vector<std::string>& names, bool shown) {
  for (const std::string& name : names) shown ? form.win().unhide(form.ctl(name)) : form.win().hide(form.ctl(name));
}

void EnableControls(ProcedureWindow& form, const std::vector<std::string>& names, bool enabled) {
  for (const std::string& name : names)
    enabled ? form.win().enable(form.ctl(name)) : form.win().disable(form.ctl(name));
}

void RequireControls(ProcedureWindow& form, const std::vector<std::string>& names, bool required) {
  for (const std::string& name : names) form.win().setRequired(form.ctl(name), required);
}

bool Holds(const DependentControls& group) {
  // A group without a flag field hands its test an empty Value, so that test must decide from
  // something else.
  return group.holds(group.flag.empty() ? Value() : field(group.flag));
}

namespace {

// The control of the window bound to `fieldName`; nullptr when it has none.
const Control* boundTo(ProcedureWindow& form, const std::string& fieldName) {
  for (const auto& c : form.win().controls())
    if (sameTextNoCase(c->def().use, fieldName)) return c.get();
  return nullptr;
}

void clear(ProcedureWindow& form, const DependentControls& group) {
  if (group.cleared.empty()) return;
  Value& v = field(group.cleared);
  const Control* c = boundTo(form, group.cleared);
  // A check box goes to its own false value, and only when it holds its true value; anything else
  // in it stays.
  if (c && c->kind() == ControlKind::Check) {
    if (sameText(v.clipped(), c->def().trueValue)) v = c->def().falseValue;
    return;
  }
  if (!v.blank()) v = "";
}

}  // namespace

void Apply(ProcedureWindow& form, const DependentControls& group) {
  bool on = Holds(group);
  ShowControls(form, group.shown, on);
  EnableControls(form, group.enabled, on);
  RequireControls(form, group.required, on);
  // Clearing happens only when the test fails; a group set to Clearing::OnOk keeps its value here,
  // so switching the flag back loses nothing.
  if (!on && group.clearing == Clearing::AtOnce) clear(form, group);
}

bool AppliesAfter(ProcedureWindow& form, const DependentControls& group, int control) {
  if (!control) return false;
  for (const std::string& name : group.alsoAfter)
    if (control == form.ctl(name)) return true;
  // The flag's own control: one bound to its field.
  return !group.flag.empty() && sameTextNoCase(form.win().control(control).def().use, group.flag);
}

void ClearOnOk(ProcedureWindow& form, const DependentControls& group) {
  if (group.clearing == Clearing::OnOk && !Holds(group)) clear(form, group);
}

}  // namespace kopa2
