/*
 * Keeps distinct pairs of key code and control in a list searched from the start; control 0 stands
 * for the whole window.
 */
#include <kopa/rt/key_alerts.h>

namespace kopa {

void KeyAlerts::add(int keycode, int control) {
  for (const Alert& a : alerts_)
    if (a.keycode == keycode && a.control == control) return;
  alerts_.push_back({keycode, control});
}

// True also for a key tied to one control, whatever has the focus.
bool KeyAlerts::anywhere(int keycode) const {
  for (const Alert& a : alerts_)
    if (a.keycode == keycode) return true;
  return false;
}

bool KeyAlerts::at(int keycode, int focus) const {
  for (const Alert& a : alerts_)
    if (a.keycode == keycode && (!a.control || a.control == focus)) return true;
  return false;
}

}  // namespace kopa
