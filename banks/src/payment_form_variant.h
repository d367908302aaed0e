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

class PaymentFormVariant : public FormWindow {
public:
  PaymentFormVariant(std::string name, std::string windowId, ActionMessages messages = {});

  int Init() override;
  void Ask() override;

protected:
  void openingSteps() override;

private:
  ActionMessages messages_;
  kopa::WindowResizeClass WindowResizer;
};

}  // namespace kopa2
