// Kopa2:FrmFPF_G: the form on one payment form of payroll.
#include "payment_form_variant.h"
#include "procedures.h"
#include "template_lookup.h"

namespace kopa2 {

using namespace kopa;

namespace {

class FrmFPF_G : public PaymentFormVariant {
public:
  // The kind is set as the format list is about to open, not when a typed format is found.
  FrmFPF_G() : PaymentFormVariant("Kopa2:FrmFPF_G", "KOPA2085", {}, TemplateKind::WhenTheListOpens) {
    historyFields = {{"?FPF:FORMAPAGO", 1}, {"?FPF:DESCRIPCION", 2},    {"?FPF:REQ_BANCO", 31},
                     {"?FPF:DLL_FMTO", 30}, {"?FPF:MULTIPLESCTAS", 32}, {"?FPF:SUMARIZAMULTC", 33}};
    rightsControls = {"?FPF:FORMAPAGO", "?FPF:DESCRIPCION", "?CallLookup", "?FPF:DLL_FMTO", "?OK", "?Cancel", "?Help"};
    procedures = {{1, "BRAX:BRWPLT"}};
    lookups = {TemplateLookup("?FPF:DLL_FMTO", "?CallLookup", "FPF:DLL_FMTO", 1, "Documento")};
  }

  int PrimeFields() override {
    int rc = PaymentFormVariant::PrimeFields();
    field("FPF:REQ_BANCO") = "N";
    field("FPF:FUENTE") = "N";
    return rc;
  }
};

}  // namespace

void FrmFPF_G_(const Args& args) { runProcedure<FrmFPF_G>(args); }

}  // namespace kopa2
