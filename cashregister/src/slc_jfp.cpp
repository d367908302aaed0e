// Kopa2:SLCJFP: picks a payment form of the register its caller left in the CDJ buffer.

#include "procedures.h"
#include "register_payment_forms.h"

namespace kopa2 {

using namespace kopa;

namespace {

class SlcJFP : public BrowseWindow {
public:
  SlcJFP() : BrowseWindow("Kopa2:SLCJFP", "KOPA2067") {
    selectionList = true;
    tables = {{"CDJ", true}};
    rightsControls = {"?Close", "?Help", "?JFP:FORMAPAGO", "?Select"};
    addList(PaymentFormsOfTheRegister(), std::make_unique<RegisterPaymentForms>());
  }
};

}  // namespace

void SlcJFP_(const Args& args) { runProcedure<SlcJFP>(args); }

}  // namespace kopa2
