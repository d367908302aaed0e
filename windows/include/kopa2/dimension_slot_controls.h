#pragma once
// The controls of one dimension slot on a references tab: prompt, entry, "..." button and the
// description beside them.
#include <kopa2/windows.h>

namespace kopa2::wd {

inline void dimensionSlotControls(WindowDef& w, const std::string& tab, const std::string& caption,
                                  const std::string& field, const std::string& picture, const std::string& pickButton,
                                  const std::string& description) {
  w.controls.push_back(prompt("?" + field + ":Prompt", caption, tab));
  w.controls.push_back(entry("?" + field, field, picture, "", 0, tab));
  w.controls.push_back(button(pickButton, "...", "", tab));
  w.controls.push_back(show("?" + description, description, "@s35", tab));
}

}  // namespace kopa2::wd
