#pragma once
// A procedure window with a WindowResizer: the resizer learns the designed size once the window
// is open, and after the window's last position is restored the window keeps that restored size,
// never less than designed. `Base` is the frame's FormWindow or BrowseWindow.
#include <kopa/cl/resizer.h>

#include <string>

namespace kopa2 {

template <class Base>
class Resizable : public Base {
public:
  using Base::Base;

  int Init() override {
    int rc = Base::Init();
    if (rc == kopa::StepGoOn) WindowResizer.Resize();
    return rc;
  }

protected:
  void openingSteps() override {
    WindowResizer.Init(*this);
    Base::openingSteps();
  }

  kopa::WindowResizeClass WindowResizer;
};

}  // namespace kopa2
