// Kopa2:BrwJFP: the payment forms of the register its caller left in the CDJ buffer, maintained
// through their form.

#include "procedures.h"
#include "register_payment_forms.h"

namespace kopa2 {

using namespace kopa;

namespace {

class BrwJFP : public BrowseWindow {
public:
  BrwJFP() : BrowseWindow("Kopa2:BrwJFP", "KOPA2041") {
    tables = {{"CDJ", true}};
    rightsControls = {"?Insert:2", "?Change:2", "?Delete:2", "?Close", "?Help", "?JFP:FORMAPAGO", "?Select"};
    procedures = {{1, "KOPA2:FRMJFP"}};
    ListSetup forms = PaymentFormsOfTheRegister();
    forms.insert = "?Insert:2";
    forms.change = "?Change:2";
    forms.remove = "?Delete:2";
    addList(forms, std::make_unique<RegisterPaymentForms>());
  }
};

}  // namespace

void BrwJFP_(const Args& args) { runProcedure<BrwJFP>(args); }

}  // namespace kopa2
