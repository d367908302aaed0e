/*
 * Hands the field's date to the calendar and stores its answer, between an Update and a Display.
 */
#include <kopa2/date_picker.h>
#include <kopa2/procedure_window.h>

#include <kopa/waq55.h>

namespace kopa2 {

void PickDate(ProcedureWindow& window, const std::string& dateField) {
  window.Update();
  kopa::Value& date = kopa::field(dateField);
  date = kopa::waq55::O_CALENDAR(date.integer());
  window.Display();
}

}  // namespace kopa2
