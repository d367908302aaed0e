#pragma once
// The payment forms of the register in the CDJ buffer, by payment-form code, as its list and its
// two selection lists read them: each row shows its payment form's name and nature, and the
// payment form of the highlighted row stays in the FPF buffer, for the window's displays and for
// the caller that picks the row.
#include <kopa2/browse_window.h>
#include <kopa2/described_list.h>

namespace kopa2 {

ListSetup PaymentFormsOfTheRegister();

class RegisterPaymentForms : public DescribedList {
public:
  RegisterPaymentForms();
  void Reset(bool force) override;
};

}  // namespace kopa2
