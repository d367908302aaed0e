#pragma once
// What the host program uses of the desktop: its desktop mode and, for `--display desktop`,
// the desktop driver behind the runner's Driver interface (driver.h of the host).
#include <kopa/desktop/desktop_driver.h>
#include <kopa/desktop/run_desktop.h>

#include "driver.h"

#include <memory>

namespace kopa::desktop {

class HostDriver : public kopa2::host::Driver {
public:
  void start(std::function<void()> p) override { d_.start(std::move(p)); }
  void onProcedureThread(const std::function<void()>& fn) override { d_.onProcedureThread(fn); }
  bool finished() override { return d_.finished(); }
  void type(const std::string& c, const std::string& t) override { d_.type(c, t); }
  void press(const std::string& c) override { d_.press(c); }
  void tab(const std::string& s, int n) override { d_.tab(s, n); }
  void row(const std::string& l, int n) override { d_.row(l, n); }
  void key(int k, const std::string& c) override { d_.key(k, c); }
  void close() override { d_.close(); }
  void answer(unsigned b) override { d_.answer(b); }
  kopa::Window* top() override { return d_.top(); }
  std::vector<kopa::ShownMessage> messages() override { return d_.messages(); }
  bool screenshot(const std::string& file) override { return d_.screenshot(file); }

private:
  DesktopDriver d_;
};

inline std::unique_ptr<kopa2::host::Driver> makeScriptDriver() { return std::make_unique<HostDriver>(); }

}  // namespace kopa::desktop
