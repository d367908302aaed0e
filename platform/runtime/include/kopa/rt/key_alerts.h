#pragma once
// The keys a window alerts: pressing one produces an alert-key event. A key is alerted for the
// whole window, or only while one control has the focus (a list's keys: the same keys type text
// into an entry). The window keeps them, and a display asks the same rule of its copy.
#include <vector>

namespace kopa {

class KeyAlerts {
public:
  struct Alert {
    int keycode = 0;
    int control = 0;  // 0: wherever the focus is
  };

  void add(int keycode, int control = 0);
  bool anywhere(int keycode) const;        // alerted somewhere in the window
  bool at(int keycode, int focus) const;   // alerted with the focus on `focus`
  const std::vector<Alert>& all() const { return alerts_; }

private:
  std::vector<Alert> alerts_;
};

}  // namespace kopa
