#pragma once
// Adds a run of controls, in order, to a window definition.
#include <kopa2/windows.h>

#include <vector>

namespace kopa2::wd {

inline void append(WindowDef& w, std::vector<ControlDef> controls) {
  for (ControlDef& c : controls) w.controls.push_back(std::move(c));
}

}  // namespace kopa2::wd
