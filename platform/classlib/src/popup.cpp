/*
 * Holds the items of a popup menu in the order they were added, and finds them by id or by
 * shortcut key.
 */
#include <kopa/cl/popup.h>

#include <algorithm>

namespace kopa {

void PopupClass::AddItem(std::string text, int id, int keycode) { items_.push_back({std::move(text), id, keycode}); }

void PopupClass::DeleteItem(int id) {
  items_.erase(std::remove_if(items_.begin(), items_.end(), [id](const Item& i) { return i.id == id; }), items_.end());
}

// Zero means no match, both as argument and as result. When two items share a key, the one added
// first wins.
int PopupClass::itemForKey(int keycode) const {
  if (!keycode) return 0;
  for (const auto& i : items_)
    if (i.keycode == keycode) return i.id;
  return 0;
}

bool PopupClass::has(int id) const {
  return std::any_of(items_.begin(), items_.end(), [id](const Item& i) { return i.id == id; });
}

}  // namespace kopa
