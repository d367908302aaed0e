// Kopa2:SlcJFP_FAC: picks a payment form of the register its caller left in the CDJ buffer for
// the register invoice it left in the FACJ buffer: a form tied to an invoice type is offered only
// for invoices of that type.

#include "procedures.h"
#include "register_payment_forms.h"

namespace kopa2 {

using namespace kopa;

namespace {

class ForTheInvoiceType : public RegisterPaymentForms {
public:
  int ValidateRecord() override {
    bool tied = field("JFP:INDTIPO_FAC").clipped() == "1";
    if (tied && field("JFP:TIPO_FAC").clipped() != field("FACJ:TIPO_FAC").clipped()) return 2;
    return RegisterPaymentForms::ValidateRecord();
  }
};

class SlcJFP_FAC : public BrowseWindow {
public:
  SlcJFP_FAC() : BrowseWindow("Kopa2:SlcJFP_FAC", "KOPA2068") {
    selectionList = true;
    tables = {{"CDJ", true}};
    rightsControls = {"?Close", "?Help", "?JFP:FORMAPAGO", "?Select"};
    addList(PaymentFormsOfTheRegister(), std::make_unique<ForTheInvoiceType>());
  }
};

}  // namespace

void SlcJFP_FAC_(const Args& args) { runProcedure<SlcJFP_FAC>(args); }

}  // namespace kopa2
