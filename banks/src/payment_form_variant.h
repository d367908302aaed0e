#pragma once
// The forms of the final-settlement, loan and payroll payment forms: a resizable window on one
// payment form of the source, and the text they put in the status bar for the request.
#include <kopa2/procedure_window.h>

#include <kopa/cl/resizer.h>

#include <string>

namespace kopa2 {

// What the form says it is doing, by request ("" for none).
struct ActionMessages {
  std::string insert, change;
};

// When the form sets the kind of template its format lists show.
enum class TemplateKind { OnEveryAccept, WhenTheListOpens };

class PaymentFormVariant : public FormWindow {
public:
  PaymentFormVariant(std::string name, std::string windowId, ActionMessages messages = {},
                     TemplateKind kind = TemplateKind::OnEveryAccept);

  int Init() override;
  int TakeAccepted() override;
  void Ask() override;

protected:
  void openingSteps() override;

private:
  ActionMessages messages_;
  TemplateKind kind_;
  kopa::WindowResizeClass WindowResizer;
};

}  // namespace kopa2
