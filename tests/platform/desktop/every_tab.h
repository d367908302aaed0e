#pragma once
// The tabs of the top window, as a clerk goes through them: a check made on the tabs the window
// opened on, then again on each other usable tab of each sheet it shows.
#include <kopa/desktop/desktop_driver.h>
#include <kopa/rt/window.h>

#include <QTabWidget>

#include <functional>

namespace desk {

// `check(sheet, tab)`: 0, 0 first; then the sheet's control number and the tab chosen on it.
// Stops once the window is no longer the top one.
inline void onEveryTab(kopa::desktop::DesktopDriver& driver, const std::function<void(int sheet, int tab)>& check) {
  kopa::Window* w = driver.top();
  if (!w) return;
  check(0, 0);
  const kopa::WindowDef& def = w->definition();
  for (int n = 1; n <= static_cast<int>(def.controls.size()) && driver.top() == w; ++n) {
    const std::string& name = def.controls[static_cast<size_t>(n - 1)].name;
    auto* sheet = qobject_cast<QTabWidget*>(driver.widget(name));
    for (int t = 2; sheet && sheet->isVisible() && t <= sheet->count() && driver.top() == w; ++t) {
      if (!sheet->isTabVisible(t - 1) || !sheet->isTabEnabled(t - 1)) continue;
      driver.tab(name, t);
      check(n, t);
    }
  }
}

}  // namespace desk
