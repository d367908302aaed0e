#pragma once
// What the host program uses of the desktop: its desktop mode and, for `--display desktop`,
// the desktop driver behind the runner's Driver interface (driver.h of the host).
#include <kopa/desktop/desktop_driver.h>
#include <kopa/desktop/run_desktop.h>

#include "driver.h"

#include <memory>

namespace kopa::desktop {

using HostDriver = kopa2::host::DisplayDriver<DesktopDriver>;

inline std::unique_ptr<kopa2::host::Driver> makeScriptDriver() { return std::make_unique<HostDriver>(); }

}  // namespace kopa::desktop
