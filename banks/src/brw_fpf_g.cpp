// Kopa2:BrwFPF_G: the payment forms of payroll.
#include "payment_form_browse.h"
#include "procedures.h"

namespace kopa2 {

namespace {

class BrwFPF_G : public PaymentFormBrowse {
public:
  BrwFPF_G() : PaymentFormBrowse({"Kopa2:BrwFPF_G", "KOPA2084", "N", "FUENTE = ", "KOPA2:FRMFPF_G"}) {}
};

}  // namespace

void BrwFPF_G_(const Args& args) { runProcedure<BrwFPF_G>(args); }

}  // namespace kopa2
