#include "row_buttons.h"

namespace kopa2 {

void RowButtons::Reset(bool) {
  // The access rights' locks keep what they took away.
  for (const Entry& e : entries_) {
    bool offered = e.list->current() != 0 && (!e.condition || e.condition());
    if (offered) window_.enable(e.button);
    else window_.disable(e.button);
  }
}

}  // namespace kopa2
