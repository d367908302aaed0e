// The update-button rights of browse windows, in their two halves. Both use the flags read with
// the procedure check of this window, never the security globals as they are now.
#include <kopa2/browse_window.h>

namespace kopa2 {

using namespace kopa;

void BrowseWindow::hideListButtonsByRights() {
  if (!rightsByte) return;
  for (auto& l : lists_) {
    int buttons[] = {ctlOrNone(l->setup.insert), ctlOrNone(l->setup.change), ctlOrNone(l->setup.remove)};
    bool granted[] = {rights.add != 0, rights.change != 0, rights.remove != 0};
    for (int i = 0; i < 3; ++i) {
      if (!buttons[i]) continue;  // the list has no such button
      win().hide(buttons[i]);
      // What the rights leave hidden stays hidden for the life of the window.
      if (granted[i]) win().unhide(buttons[i]);
      else win().lockHidden(buttons[i]);
    }
  }
}

void BrowseWindow::applyListRights() {
  bool anyHidden[3] = {false, false, false};
  for (auto& l : lists_) {
    int buttons[] = {ctlOrNone(l->setup.insert), ctlOrNone(l->setup.change), ctlOrNone(l->setup.remove)};
    for (int i = 0; i < 3; ++i)
      if (buttons[i] && win().control(buttons[i]).hidden) anyHidden[i] = true;
  }
  bool hidden = anyHidden[0] || anyHidden[1] || anyHidden[2];
  bool missing = !rights.add || !rights.change || !rights.remove;
  for (auto& l : lists_) {
    BrowseClass& b = *l->browse;
    if (rightsByte) {
      if (!rights.add) b.INSERTCONTROL = 0;
      if (!rights.change) b.CHANGECONTROL = 0;
      if (!rights.remove) b.DELETECONTROL = 0;
    }
    if (hidden || missing) b.RemovePopup();
    if (anyHidden[0]) b.INSERTCONTROL = 0;
    if (anyHidden[1]) b.CHANGECONTROL = 0;
    if (anyHidden[2]) b.DELETECONTROL = 0;
  }
}

}  // namespace kopa2
