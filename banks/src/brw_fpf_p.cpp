// Kopa2:BrwFPF_P: the payment forms of loans, with the name of each one's kind.
#include "payment_form_browse.h"
#include "procedures.h"

namespace kopa2 {

using namespace kopa;

namespace {

// The kind of loan form by its stored code, compared exactly as stored.
std::string loanFormName(const std::string& code) {
  if (code == "N") return "Nómina";
  if (code == "R") return "Remisión";
  if (code == "O") return "Otro";
  return "Desconocido";
}

class LoanForms : public BrowseClass {
public:
  void bind(Value& kind) { kind_ = &kind; }
  void SetQueueRecord() override {
    *kind_ = loanFormName(field("FPF:FORM_PAG").clipped());
    BrowseClass::SetQueueRecord();
  }

private:
  Value* kind_ = nullptr;
};

class BrwFPF_P : public PaymentFormBrowse {
public:
  BrwFPF_P()
      : PaymentFormBrowse({"Kopa2:BrwFPF_P", "KOPA2083", "P", "FUENTE =", "KOPA2:FRMFPF_P"},
                          std::make_unique<LoanForms>()) {
    static_cast<LoanForms&>(browse(1)).bind(locals.declare("LOC:FrmPag", cstring(12)));
  }

protected:
  void openingSteps() override {
    PaymentFormBrowse::openingSteps();
    win().select(ctl("?FPF:FORMAPAGO"));
  }
};

}  // namespace

void BrwFPF_P_(const Args& args) { runProcedure<BrwFPF_P>(args); }

}  // namespace kopa2
