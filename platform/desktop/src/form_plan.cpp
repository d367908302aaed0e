#include "form_plan.h"

#include <algorithm>
#include <map>

namespace kopa::desktop {

namespace {

// Controls that sit in the field column of a form, beside their prompt.
bool isFieldKind(ControlKind k) {
  switch (k) {
    case ControlKind::Entry:
    case ControlKind::TextBox:
    case ControlKind::Display:
    case ControlKind::Check:
    case ControlKind::DropList:
    case ControlKind::Combo:
    case ControlKind::Spin:
    case ControlKind::Radio: return true;
    default: return false;
  }
}

bool isLiteral(const ControlDef& c) { return c.kind == ControlKind::Display && c.use.empty(); }
bool labels(const ControlDef& c) { return c.kind == ControlKind::Prompt || isLiteral(c); }

// A lookup or calendar button ("...", "C") right after a field serves that field.
bool isPickButton(const ControlDef& c) {
  if (c.kind != ControlKind::Button) return false;
  size_t letters = 0;
  for (unsigned char ch : c.text)
    if (ch != '&' && (ch & 0xC0) != 0x80) ++letters;
  return letters > 0 && letters <= 3;
}

}  // namespace

std::vector<int> shownIn(const WindowDef& def, const std::vector<int>& parents) {
  const int count = static_cast<int>(def.controls.size());
  std::vector<int> shown(parents);
  shown.resize(static_cast<size_t>(count) + 1, 0);
  for (int n = 1; n <= count; ++n) {
    // Follow `with` to a container, at most as many steps as there are controls.
    int at = n;
    for (int step = 0; step < count; ++step) {
      int target = controlNumber(def, def.controls[static_cast<size_t>(at - 1)].with);
      if (!target || target == at) break;
      ControlKind k = def.controls[static_cast<size_t>(target - 1)].kind;
      if (k == ControlKind::Tab || k == ControlKind::Group) {
        shown[static_cast<size_t>(n)] = target;
        break;
      }
      shown[static_cast<size_t>(n)] = parents[static_cast<size_t>(target)];
      at = target;
    }
  }
  return shown;
}

ContainerPlan planContainer(const WindowDef& def, const std::vector<int>& children) {
  auto at = [&](int n) -> const ControlDef& { return def.controls[static_cast<size_t>(n - 1)]; };
  std::map<int, size_t> position;  // control -> its place among the children
  for (size_t i = 0; i < children.size(); ++i) position[children[i]] = i;
  auto here = [&](int n) { return n > 0 && position.count(n) > 0; };

  // What each child stands with: by its prompt's name or its definition's placement, a pick
  // button by standing right after its field. Never a prompt by its place in the sequence.
  std::map<int, int> with;
  int pickField = 0;  // the field the buttons right after it serve
  for (int n : children) {
    const ControlDef& c = at(n);
    int target = 0;
    if (labels(c)) target = labelledControl(def, n);
    else if (!c.with.empty()) target = controlNumber(def, c.with);
    else if (pickField && isPickButton(c)) target = pickField;
    if (target == n || !here(target)) target = 0;
    if (target) with[n] = target;
    if (isFieldKind(c.kind) && !labels(c)) pickField = n;
    else if (!(target && target == pickField)) pickField = 0;
  }

  ContainerPlan plan;
  std::map<int, size_t> unitOf;  // main control -> unit
  std::vector<size_t> first;     // the first place of each unit's controls
  auto addUnit = [&](PlanUnit::Kind kind, int n) {
    unitOf[n] = plan.units.size();
    PlanUnit unit;
    unit.kind = kind;
    unit.main = n;
    plan.units.push_back(std::move(unit));
    first.push_back(position[n]);
  };
  for (int n : children) {
    if (with.count(n)) continue;
    const ControlDef& c = at(n);
    switch (c.kind) {
      case ControlKind::Tab:
      case ControlKind::Radio: break;  // built by their sheet or option group
      case ControlKind::Button: plan.buttons.push_back(n); break;
      case ControlKind::List: addUnit(PlanUnit::Kind::List, n); break;
      case ControlKind::Prompt:
      case ControlKind::Sheet:
      case ControlKind::Group:
      case ControlKind::Option: addUnit(PlanUnit::Kind::Wide, n); break;
      default: addUnit(isLiteral(c) ? PlanUnit::Kind::Wide : PlanUnit::Kind::Field, n); break;
    }
  }
  for (int n : children) {
    auto w = with.find(n);
    if (w == with.end()) continue;
    auto u = unitOf.find(w->second);
    const ControlDef& c = at(n);
    if (u == unitOf.end() || plan.units[u->second].kind == PlanUnit::Kind::Wide) {
      // Standing with what stands with something else: on its own.
      if (c.kind == ControlKind::Button) plan.buttons.push_back(n);
      else addUnit(c.kind == ControlKind::List ? PlanUnit::Kind::List : PlanUnit::Kind::Wide, n);
      continue;
    }
    PlanUnit& unit = plan.units[u->second];
    // A prompt that names its entry stands where it is; the others follow what they stand with.
    if (labels(c) && c.with.empty()) first[u->second] = std::min(first[u->second], position[n]);
    if (unit.kind == PlanUnit::Kind::Field) {
      if (labels(c) && !unit.label) unit.label = n;
      else unit.after.push_back(n);
    } else if (labels(c)) {
      unit.before.push_back(n);
    } else {
      unit.after.push_back(n);
    }
  }
  std::vector<size_t> order(plan.units.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return first[a] < first[b]; });
  ContainerPlan sorted;
  sorted.buttons = std::move(plan.buttons);
  std::stable_sort(sorted.buttons.begin(), sorted.buttons.end(),
                   [&](int a, int b) { return position[a] < position[b]; });
  for (size_t i : order) sorted.units.push_back(std::move(plan.units[i]));
  // A field's pick buttons stand right beside it, before a value placed with it (its name).
  for (PlanUnit& u : sorted.units)
    if (u.kind == PlanUnit::Kind::Field)
      std::stable_partition(u.after.begin(), u.after.end(), [&](int n) { return isPickButton(at(n)); });
  return sorted;
}

}  // namespace kopa::desktop
