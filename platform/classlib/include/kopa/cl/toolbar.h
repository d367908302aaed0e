#pragma once
// The window toolbar: every window registers one; lists may register as its targets, so that
// its navigation and help buttons act on the targeted list. The record-navigation toolbar of a
// form moves through the records of the list the form was opened from.
#include <kopa/cl/window_manager.h>

#include <cstdint>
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

// First, previous, next and last record of the list the form was opened from, as buttons of the
// form's window toolbar. Each saves the record as OK does, or is refused as OK is; the list then
// opens the form again on the record it moved to. Off where the form was not opened by a list,
// and each off where the list has no record that way.
class ToolbarUpdateClass : public ToolbarClass {
public:
  enum Tool { ToolTop = 1, ToolUp, ToolDown, ToolBottom };

  // Adds the buttons to the form's window; `okButton` is the button they act as.
  void Init(WindowManager& form, int okButton, int helpButton);
  int helpButton() const { return help_; }

  int TakeEvent() override;
  void SetAlerts() override;  // once the rights have had their say: the buttons' states

private:
  static uint8_t requestFor(int tool);
  WindowManager* form_ = nullptr;
  int ok_ = 0;
  int help_ = 0;
};

}  // namespace kopa
