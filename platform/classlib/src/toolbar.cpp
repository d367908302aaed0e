#include <kopa/cl/toolbar.h>

#include <kopa/cl/record_navigation.h>
#include <kopa/data/globals.h>

namespace kopa {

void ToolbarClass::AddTarget(BrowseClass& list, int helpButton) {
  targets_.push_back({&list, helpButton});
  if (!current_) current_ = 1;
}

void ToolbarClass::SetTarget(int target) {
  current_ = (target >= 1 && target <= static_cast<int>(targets_.size())) ? target : 0;
}

BrowseClass* ToolbarClass::target() const { return current_ ? targets_[static_cast<size_t>(current_ - 1)].list : nullptr; }

int ToolbarClass::helpButton(const BrowseClass& list) const {
  for (const auto& t : targets_)
    if (t.list == &list) return t.help;
  return 0;
}

// Record navigation ----------------------------------------------------------------------------

void ToolbarUpdateClass::Init(WindowManager& form, int okButton, int helpButton) {
  form_ = &form;
  ok_ = okButton;
  help_ = helpButton;
  form.AddItem(this);
  Window* w = form.window();
  if (!w) return;
  // Each with its Alt letter, as the buttons of a window have theirs.
  w->tools = {{ToolTop, "?Toolbar:Top", "&Primero", "Guarda y va al primer registro de la lista"},
              {ToolUp, "?Toolbar:Up", "A&nterior", "Guarda y va al registro anterior de la lista"},
              {ToolDown, "?Toolbar:Down", "&Siguiente", "Guarda y va al registro siguiente de la lista"},
              {ToolBottom, "?Toolbar:Bottom", "Ú&ltimo", "Guarda y va al último registro de la lista"}};
  SetAlerts();
}

void ToolbarUpdateClass::SetAlerts() {
  Window* w = form_ ? form_->window() : nullptr;
  if (!w) return;
  const ListNavigation& from = currentListNavigation();
  // A form whose OK the rights took away saves nothing, so it moves nowhere either.
  bool usable = from.fromList && ok_ && w->usable(ok_);
  for (ToolButton& t : w->tools) {
    bool way = t.id == ToolTop || t.id == ToolUp ? from.previous : from.next;
    t.disabled = !usable || !way;
  }
}

uint8_t ToolbarUpdateClass::requestFor(int tool) {
  switch (tool) {
    case ToolTop: return VcrFirst;
    case ToolUp: return VcrBackward;
    case ToolDown: return VcrForward;
    case ToolBottom: return VcrLast;
    default: return VcrNone;
  }
}

int ToolbarUpdateClass::TakeEvent() {
  if (!form_ || form_->event().kind != EventKind::Toolbar) return StepGoOn;
  uint8_t request = requestFor(form_->event().tool);
  Window* w = form_->window();
  if (!request || !w || !ok_ || !w->usable(ok_)) return StepStop;
  if (form_->REQUEST == ViewRequest) {
    form_->closeWindow(CancelledResponse);  // OK closes a form in view mode
  } else {
    // OK, as the user's: the form completes and closes, or stays on the field it refused.
    w->setCurrent({EventKind::Accepted, ok_, 0});
    form_->TakeEvent();
  }
  // Asked for only now: whatever the completion called on the way has had its own requests.
  if (form_->closing()) VCRREQUEST() = request;
  return StepStop;
}

}  // namespace kopa
