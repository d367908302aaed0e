/*
 * Sets the title for insert, change and view requests; with another request the title stays.
 */
#include <kopa2/editing_title.h>

namespace kopa2 {

using namespace kopa;

void ShowEditingTitle(ProcedureWindow& form, const std::string& title) {
  if (form.REQUEST == InsertRequest || form.REQUEST == ChangeRequest || form.REQUEST == ViewRequest)
    form.win().title = title;
}

}  // namespace kopa2
