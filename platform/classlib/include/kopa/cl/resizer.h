#pragma once
// The window resizer: keeps a resizable window's controls in place as it grows or shrinks. The
// display lays the controls out, so here it only remembers the size the window was designed for.
#include <kopa/cl/window_manager.h>

namespace kopa {

class WindowResizeClass : public WindowComponent {
public:
  void Init(WindowManager& manager);
  // After the position was restored: the window keeps the restored size, never less than designed.
  void Resize();
  int designedWidth() const { return designedWidth_; }
  int designedHeight() const { return designedHeight_; }

private:
  WindowManager* manager_ = nullptr;
  int designedWidth_ = 0;
  int designedHeight_ = 0;
};

}  // namespace kopa
