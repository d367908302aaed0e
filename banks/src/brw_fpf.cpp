// Kopa2:BrwFPF: the financial payment forms; also the payment-form lookup of other windows.
#include "payment_form_browse.h"
#include "procedures.h"

namespace kopa2 {

namespace {

class BrwFPF : public PaymentFormBrowse {
public:
  BrwFPF() : PaymentFormBrowse({"Kopa2:BrwFPF", "KOPA2014", "F", "FUENTE =", "KOPA2:FRMFPF", false}) {
    // What the payment-form form looks up.
    tables.insert(tables.begin(), {{"CUPC", true}, {"TRF", true}, {"CMP", false}});
  }
};

}  // namespace

void BrwFPF_(const Args& args) { runProcedure<BrwFPF>(args); }

}  // namespace kopa2
