/*
 * Adds resizing, the status text and the template kind to FormWindow for the payment-form
 * variants. Init resizes only after the base Init has returned StepGoOn.
 */
#include "payment_form_variant.h"
#include "template_lookup.h"

namespace kopa2 {

using namespace kopa;

PaymentFormVariant::PaymentFormVariant(std::string name, std::string windowId, ActionMessages messages,
                                       TemplateKind kind)
    : FormWindow(std::move(name), std::move(windowId), "FPF"), messages_(std::move(messages)), kind_(kind) {
  tables = {{"FPF", true}};
}

int PaymentFormVariant::Init() {
  if (int rc = FormWindow::Init(); rc != StepGoOn) return rc;
  WindowResizer.Resize();
  return StepGoOn;
}

int PaymentFormVariant::TakeAccepted() {
  // Done before the base handles the accept, so the kind is already in place if that handling
  // opens the template list.
  if (kind_ == TemplateKind::OnEveryAccept) SetTemplateKindOnAccept(*this, lookups, accepted());
  return FormWindow::TakeAccepted();
}

void PaymentFormVariant::openingSteps() { WindowResizer.Init(*this); }

void PaymentFormVariant::Ask() {
  // A form without messages leaves the status bar alone.
  if (!messages_.insert.empty()) {
    // A request other than view, insert or change empties this zone, so no earlier text lingers.
    std::string& zone = win().status[1];
    switch (REQUEST) {
      case ViewRequest: zone = "View Record"; break;
      case InsertRequest: zone = messages_.insert; break;
      case ChangeRequest: zone = messages_.change; break;
      default: zone.clear();
    }
  }
  FormWindow::Ask();
}

}  // namespace kopa2
