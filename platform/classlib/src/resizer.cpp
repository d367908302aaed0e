/*
 * Keeps a window from shrinking below its designed size. With a designed width of 400, a width of
 * 350 goes back to 400, while 500 stays.
 */
#include <kopa/cl/resizer.h>

#include <algorithm>

namespace kopa {

void WindowResizeClass::Init(WindowManager& manager) {
  manager_ = &manager;
  manager.AddItem(this);
  if (Window* w = manager.window()) {
    designedWidth_ = w->definition().w;
    designedHeight_ = w->definition().h;
  }
}

void WindowResizeClass::Resize() {
  Window* w = manager_ ? manager_->window() : nullptr;
  if (!w) return;
  w->w = std::max(w->w, designedWidth_);
  w->h = std::max(w->h, designedHeight_);
}

}  // namespace kopa
