#pragma once
// What the host program uses of the desktop: its desktop mode and, for `--display desktop`,
// the desktop driver behind a runner's Driver interface.
#include <kopa/desktop/desktop_driver.h>
#include <kopa/desktop/run_desktop.h>
#include <kopa/rt/display_driver.h>

#include <memory>

namespace kopa::desktop {

using HostDriver = DisplayDriver<DesktopDriver>;

inline std::unique_ptr<Driver> makeScriptDriver() { return std::make_unique<HostDriver>(); }

}  // namespace kopa::desktop
