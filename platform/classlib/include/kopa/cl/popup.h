#pragma once
// The popup menu of a list: its entries and the keys that choose them on the list. A display
// shows items(); a headless user presses an entry's key with the focus on the list.
#include <string>
#include <vector>

namespace kopa {

class PopupClass {
public:
  struct Item {
    std::string text;
    int id = 0;       // what the owner does when it is chosen
    int keycode = 0;  // 0: no key
  };

  void AddItem(std::string text, int id, int keycode = 0);
  void DeleteItem(int id);
  const std::vector<Item>& items() const { return items_; }
  // The id of the entry the key chooses, 0 when none.
  int itemForKey(int keycode) const;
  bool has(int id) const;

private:
  std::vector<Item> items_;
};

}  // namespace kopa
