#pragma once
// What a runner needs of a display to act as a user: the scripted display and the desktop
// display's driver both provide it.
#include <kopa/rt/scripted_display.h>

#include <functional>
#include <string>
#include <vector>

namespace kopa {

class Driver {
public:
  virtual ~Driver() = default;
  virtual void start(std::function<void()> procedure) = 0;
  virtual void onProcedureThread(const std::function<void()>& fn) = 0;
  virtual bool finished() = 0;
  virtual void type(const std::string& control, const std::string& text) = 0;
  virtual void set(const std::string& control, const std::string& text) = 0;  // at once
  virtual void press(const std::string& control) = 0;
  virtual void tab(const std::string& sheet, int number) = 0;
  virtual void row(const std::string& list, int number) = 0;
  virtual void key(int keycode, const std::string& control) = 0;
  virtual void close() = 0;
  virtual void answer(unsigned button) = 0;
  virtual Window* top() = 0;
  virtual std::vector<ShownMessage> messages() = 0;
  virtual bool screenshot(const std::string& /*file*/) { return false; }
};

// A display's own driver (the scripted display, the desktop's) behind the runner's interface.
template <class D>
class DisplayDriver : public Driver {
public:
  D& display() { return d_; }
  void start(std::function<void()> p) override { d_.start(std::move(p)); }
  void onProcedureThread(const std::function<void()>& fn) override { d_.onProcedureThread(fn); }
  bool finished() override { return d_.finished(); }
  void type(const std::string& c, const std::string& t) override { d_.type(c, t); }
  // A display without keys takes every text at once.
  void set(const std::string& c, const std::string& t) override {
    if constexpr (requires { d_.set(c, t); }) d_.set(c, t);
    else d_.type(c, t);
  }
  void press(const std::string& c) override { d_.press(c); }
  void tab(const std::string& s, int n) override { d_.tab(s, n); }
  void row(const std::string& l, int n) override { d_.row(l, n); }
  void key(int k, const std::string& c) override { d_.key(k, c); }
  void close() override { d_.close(); }
  void answer(unsigned b) override { d_.answer(b); }
  Window* top() override { return d_.top(); }
  std::vector<ShownMessage> messages() override { return d_.messages(); }
  bool screenshot(const std::string& file) override {
    if constexpr (requires { d_.screenshot(file); }) return d_.screenshot(file);
    return false;
  }

private:
  D d_;
};

using ScriptedDriver = DisplayDriver<ScriptedDisplay>;

}  // namespace kopa
