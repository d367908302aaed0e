#include <kopa/cl/toolbar.h>

namespace kopa {

void ToolbarClass::AddTarget(BrowseClass& list, int helpButton) {
  targets_.push_back({&list, helpButton});
  if (!current_) current_ = 1;
}

void ToolbarClass::SetTarget(int target) {
  current_ = (target >= 1 && target <= static_cast<int>(targets_.size())) ? target : 0;
}

BrowseClass* ToolbarClass::target() const { return current_ ? targets_[static_cast<size_t>(current_ - 1)].list : nullptr; }

int ToolbarClass::helpButton(const BrowseClass& list) const {
  for (const auto& t : targets_)
    if (t.list == &list) return t.help;
  return 0;
}

}  // namespace kopa
