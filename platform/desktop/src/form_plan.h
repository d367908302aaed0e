#pragma once
// How the display lays out a container of a window whose definition places nothing: which
// controls stand together and in what order. A prompt stands with the entry it labels, a list
// with its captions and its buttons, a pick button beside its field; the units follow the
// window order of their first control, which is also the order the focus moves in.
#include <kopa/rt/window_def.h>

#include <vector>

namespace kopa::desktop {

struct PlanUnit {
  enum class Kind {
    Field,  // `label` left of `main`, `after` beside it on the right
    List,   // `before` (captions) above `main`, `after` (its buttons) in a row below
    Wide,   // `main` across the container: a sheet, group, option group, caption or literal
  };
  Kind kind = Kind::Field;
  int main = 0;
  int label = 0;
  std::vector<int> before;
  std::vector<int> after;
};

struct ContainerPlan {
  std::vector<PlanUnit> units;  // top to bottom
  std::vector<int> buttons;     // the buttons that stand with nothing: a row at the bottom
};

// `children`: the container's controls in definition order (numbers from 1).
ContainerPlan planContainer(const WindowDef& def, const std::vector<int>& children);

// The container each control is shown in, by number (0: the window): its own, or the one its
// `with` places it in: that tab or group, or the container of the control it stands with (a
// list drawn over a tab, a list's buttons beside the list). `parents`: each control's own.
std::vector<int> shownIn(const WindowDef& def, const std::vector<int>& parents);

}  // namespace kopa::desktop
