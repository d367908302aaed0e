#pragma once
// The windows of the module on screen over the demo data, and their tabs, as a clerk goes through
// them: a check made on the tabs a window opened on, then again on each other usable tab of each
// sheet it shows.
#include "on_screen_fixture.h"

#include <demo_openings.h>

#include <kopa/desktop/desktop_driver.h>
#include <kopa/rt/window.h>

#include <QTabWidget>
#include <gtest/gtest.h>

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

// Every window of the module opened over the demo data as its caller opens it (demo_openings.h),
// `check(name, sheet, tab)`ed on each of its tabs as onEveryTab does, and closed again.
inline void onEveryWindowsTabs(kopa::desktop::DesktopDriver& driver,
                               const std::function<void(const std::string& name, int sheet, int tab)>& check) {
  for (const kopa2::testing::Opening& o : kopa2::testing::demoOpenings()) {
    SCOPED_TRACE(o.name);
    driver.start([o] { o.run(); });
    if (!driver.top()) {
      ADD_FAILURE() << o.name << " opened no window: " << driver.lastMessage();
      continue;
    }
    onEveryTab(driver, [&](int sheet, int tab) { check(o.name, sheet, tab); });
    for (int attempt = 0; attempt < 5 && driver.top(); ++attempt) driver.close();
    if (driver.top()) {
      ADD_FAILURE() << o.name << " did not close";
      return;
    }
  }
}

}  // namespace desk
