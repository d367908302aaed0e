/*
 * Finds controls of a window definition by name and links a prompt to the control it labels, with
 * numbers counted from 1 and 0 for none.
 */
#include <kopa/rt/value.h>
#include <kopa/rt/window_def.h>

namespace kopa {

int controlNumber(const WindowDef& def, std::string_view name) {
  if (name.empty()) return 0;
  for (size_t i = 0; i < def.controls.size(); ++i)
    if (sameTextNoCase(def.controls[i].name, name)) return static_cast<int>(i + 1);
  return 0;
}

int labelledControl(const WindowDef& def, int number) {
  if (number < 1 || number > static_cast<int>(def.controls.size())) return 0;
  const ControlDef& c = def.controls[static_cast<size_t>(number - 1)];
  // An explicit link decides for any kind of control; the name is not tried afterwards.
  if (!c.with.empty()) return controlNumber(def, c.with);
  if (c.kind != ControlKind::Prompt) return 0;
  constexpr std::string_view suffix = ":Prompt";
  if (c.name.size() <= suffix.size()) return 0;
  std::string_view name(c.name);
  if (!sameTextNoCase(name.substr(name.size() - suffix.size()), suffix)) return 0;
  // "?Fecha:Prompt" less the 7 characters of the suffix looks up "?Fecha".
  int target = controlNumber(def, name.substr(0, name.size() - suffix.size()));
  return target == number ? 0 : target;
}

}  // namespace kopa
