// Kopa2:BrwFPF_D: the payment forms of final settlements.
#include "payment_form_browse.h"
#include "procedures.h"

namespace kopa2 {

namespace {

class BrwFPF_D : public PaymentFormBrowse {
public:
  BrwFPF_D() : PaymentFormBrowse({"Kopa2:BrwFPF_D", "KOPA2081", "D", "FUENTE = ", "KOPA2:FRMFPF_D"}) {}
};

}  // namespace

void BrwFPF_D_(const Args& args) { runProcedure<BrwFPF_D>(args); }

}  // namespace kopa2
