/*
 * Turns what the user types into a search of a browse list on its key field. The entry locator
 * searches when its entry control is accepted, the step locator at each alerted digit or letter
 * key. Both end in locate(), which needs Init() to have supplied the field and the browse.
 */
#include <kopa/cl/browse.h>
#include <kopa/cl/locators.h>

#include <cassert>

namespace kopa {

void LocatorClass::Init(int entryControl, Value& keyField, bool noCase, BrowseClass& browse) {
  control_ = entryControl;
  field_ = &keyField;
  noCase_ = noCase;
  browse_ = &browse;
}

bool LocatorClass::locate(const std::string& text) {
  assert(browse_ && field_);
  // Without case, the text is raised to upper case before the browse sees it: "ab" is searched as
  // "AB".
  return browse_->Locate(*field_, noCase_ ? upper(text) : text);
}

bool EntryLocatorClass::TakeEvent(const Event& e) {
  if (e.kind != EventKind::Accepted || !control() || e.control != control()) return false;
  // The entry is bound to the key field: what was typed is in it now.
  return locate(keyField().clipped());
}

bool StepLocatorClass::isStepKey(int keycode) {
  return (keycode >= '0' && keycode <= '9') || (keycode >= 'A' && keycode <= 'Z');
}

bool StepLocatorClass::TakeEvent(const Event& e) {
  if (e.kind != EventKind::AlertKey || !isStepKey(e.keycode)) return false;
  if (!browse_ || e.control != browse_->listControl()) return false;
  return locate(std::string(1, static_cast<char>(e.keycode)));
}

// Must cover the same keys as isStepKey(), because TakeEvent() acts only on alerted keys that pass
// that test.
void StepLocatorClass::SetAlerts() {
  if (!browse_) return;
  for (int k = '0'; k <= '9'; ++k) browse_->alert(k);
  for (int k = 'A'; k <= 'Z'; ++k) browse_->alert(k);
}

}  // namespace kopa
