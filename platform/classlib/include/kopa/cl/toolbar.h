#pragma once
// The window toolbar: every window registers one; lists may register as its targets, so that
// its navigation and help buttons act on the targeted list.
#include <kopa/cl/window_manager.h>

#include <vector>

namespace kopa {

class BrowseClass;

class ToolbarClass : public WindowComponent {
public:
  void AddTarget(BrowseClass& list, int helpButton = 0);
  // -1: no target; otherwise the 1-based number of a registered list.
  void SetTarget(int target);
  BrowseClass* target() const;
  int helpButton(const BrowseClass& list) const;  // 0 when the list is not a target
  size_t targets() const { return targets_.size(); }

private:
  struct Target {
    BrowseClass* list;
    int help;
  };
  std::vector<Target> targets_;
  int current_ = 0;
};

}  // namespace kopa
