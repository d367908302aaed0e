#pragma once
// A group of a form's controls that follows a flag of its record: while the flag holds, the
// group is shown (or enabled) and its required entries are required; while it does not, they are
// hidden (or disabled) and optional, and the field the group fills is cleared, at once or when OK
// saves the record. A hidden field that is not cleared keeps its value. The form applies its
// groups when it opens and again whenever the flag's control (or another one named) is accepted.
#include <kopa/rt/value.h>

#include <functional>
#include <string>
#include <vector>

namespace kopa2 {

class ProcedureWindow;

// Whether a flag holds, from the flag's value.
using FlagTest = std::function<bool(const kopa::Value& flag)>;
FlagTest Is(std::vector<std::string> codes);         // one of the codes, as stored (no trailing blanks)
FlagTest IsAnyCase(std::vector<std::string> codes);  // one of the codes in any case
FlagTest Ticked();                                   // reads as the number 1: a check box that is on
FlagTest Not(FlagTest test);

enum class Clearing { OnOk, AtOnce };

struct DependentControls {
  // The field the group follows ("JFP:INDTIPO_FAC"); "" for a flag that is no field of the form
  // (a setting), whose test then gets a blank value.
  std::string flag{};
  FlagTest holds{};
  std::vector<std::string> shown{};     // shown while it holds, hidden while not
  std::vector<std::string> enabled{};   // enabled while it holds, disabled while not
  std::vector<std::string> required{};  // required while it holds, optional while not
  // The field cleared while it does not hold ("": none): blanked or, behind a check box,
  // unticked (a value the box does not show ticked stays as it is).
  std::string cleared{};
  Clearing clearing = Clearing::OnOk;
  // Controls besides the flag's own whose accept applies the group again: a flag that reads more
  // than one field.
  std::vector<std::string> alsoAfter{};
};

// Shows, hides, enables, disables the controls named, or makes them required or optional.
void ShowControls(ProcedureWindow& form, const std::vector<std::string>& names, bool shown);
void EnableControls(ProcedureWindow& form, const std::vector<std::string>& names, bool enabled);
void RequireControls(ProcedureWindow& form, const std::vector<std::string>& names, bool required);

bool Holds(const DependentControls& group);
// The group's controls, required entries and, when it clears at once, its field, as its flag
// says now.
void Apply(ProcedureWindow& form, const DependentControls& group);
// Whether accepting `control` applies the group again.
bool AppliesAfter(ProcedureWindow& form, const DependentControls& group, int control);
// On OK: the field of a group that clears on OK, when its flag does not hold.
void ClearOnOk(ProcedureWindow& form, const DependentControls& group);

}  // namespace kopa2
