// Kopa2:FrmFPF_P: the form on one payment form of loans.
#include "payment_form_variant.h"
#include "procedures.h"
#include "template_lookup.h"

namespace kopa2 {

using namespace kopa;

namespace {

class FrmFPF_P : public PaymentFormVariant {
public:
  FrmFPF_P()
      : PaymentFormVariant("Kopa2:FrmFPF_P", "KOPA2082",
                           {"Insertando  Formas de Pago de Préstamos", "Modificando Formas de Pago de Préstamos"}) {
    historyKey = 0;  // this form keeps no field history
    rightsControls = {"?FPF:FORMAPAGO", "?FPF:DESCRIPCION", "?FPF:FMTO_REMIS", "?CallLookup", "?OK", "?Cancel", "?Help"};
    procedures = {{1, "BRAX:BRWPLT"}};
    lookups = {TemplateLookup("?FPF:FMTO_REMIS", "?CallLookup", "FPF:FMTO_REMIS", 1, "Documento")};
  }

  int PrimeFields() override {
    field("FPF:FORM_PAG") = "N";
    field("FPF:FUENTE") = "P";
    return PaymentFormVariant::PrimeFields();
  }
};

}  // namespace

void FrmFPF_P_(const Args& args) { runProcedure<FrmFPF_P>(args); }

}  // namespace kopa2
