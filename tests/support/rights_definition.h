#pragma once
// What a window names to the rights definition (WAQ045, opened by Alt+F12) beside what it holds:
// its buttons and entries in window order. Names in upper case: the window finds its controls
// without regard to case.
#include <kopa/rt/value.h>
#include <kopa/rt/window.h>
#include <kopa/waq55.h>

#include <string>
#include <vector>

namespace kopa2::testing {

inline std::vector<std::string> buttonsAndEntries(const kopa::Window& w) {
  std::vector<std::string> names;
  for (const auto& c : w.controls())
    if (c->kind() == kopa::ControlKind::Button || c->kind() == kopa::ControlKind::Entry)
      names.push_back(kopa::upper(c->name()));
  return names;
}

// The controls the last rights definition was opened with; empty when none was.
inline std::vector<std::string> namedToRightsDefinition() {
  std::vector<std::string> names;
  if (auto call = kopa::waq55::lastWaq045())
    for (const auto& c : call->controls) names.push_back(kopa::upper(c.NOMBRECONTROL));
  return names;
}

}  // namespace kopa2::testing
