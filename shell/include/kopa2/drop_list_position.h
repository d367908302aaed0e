#pragma once
// Drop lists positioned from the code their field holds, through the items of the window's own
// list: an item's code is the code after "#", or its text cut to the field (its first letter in
// a one-character field); the first item with the stored code is the code's item.
#include <kopa2/procedure_window.h>

#include <string>
#include <vector>

namespace kopa2 {

struct DropListPosition {
  static constexpr int kLast = -1;  // the list's last item
  static constexpr int kNone = 0;   // no item chosen

  std::string control;    // "?CPJ:REQFPAGO"
  int otherwise = kLast;  // the item a code that no item has shows
  bool anyCase = true;    // codes compared without regard to case
};

// The item the list shows for its field's code; kNone when none.
int StoredCodeItem(ProcedureWindow& form, const DropListPosition& list);
// Each list shows the item of its field's code; the field keeps its code until the user chooses.
void ShowStoredItems(ProcedureWindow& form, const std::vector<DropListPosition>& lists);
// Each field takes the code of the item its list shows for it.
void TakeShownCodes(ProcedureWindow& form, const std::vector<DropListPosition>& lists);

}  // namespace kopa2
