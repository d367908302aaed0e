// Kopa2:FrmFPF_D: the form on one payment form of final settlements, with its cheque format,
// accumulation policy and paying bank account, and a toolbar that moves through the records of
// the list it was opened from.
#include "payment_form_variant.h"
#include "procedures.h"
#include "template_lookup.h"

#include <kopa/cl/file_manager.h>
#include <kopa/cl/toolbar.h>

namespace kopa2 {

using namespace kopa;

namespace {

// The paying branch and account belong to the paying bank: left without it or with another
// bank, they would name an account the form does not pay from.
void keepAccountOfPayingBank(ProcedureWindow& w) {
  bool ofTheBank = false;
  if (!field("FPF:BANCO_G").blank()) {
    field("BCT:BANCO") = field("FPF:BANCO_G");
    field("BCT:SUCURSAL") = field("FPF:SUCURSAL_G");
    field("BCT:CTA_BCO") = field("FPF:CTA_BCO_G");
    ofTheBank = Access("BCT").TryFetch("BCT:BCTLLAVE") == 0;
  }
  if (!ofTheBank) {
    field("FPF:SUCURSAL_G").clear();
    field("FPF:CTA_BCO_G").clear();
  }
  w.Display();
}

class FrmFPF_D : public PaymentFormVariant {
public:
  FrmFPF_D()
      : PaymentFormVariant("Kopa2:FrmFPF_D", "KOPA2080",
                           {"Insertando Formas de Pago definitivas", "Cambiando Formas de Pago definitivas"}) {
    tables = {{"BCO", true}, {"FPF", true}};
    historyKey = 704;
    historyFields = {{"?FPF:FORMAPAGO", 1}, {"?FPF:DESCRIPCION", 2}, {"?FPF:FMT_CHQ", 35},    {"?FPF:TIPO_PAGO", 37},
                     {"?FPF:POL_ACUM", 36}, {"?FPF:BANCO_G", 38},    {"?FPF:SUCURSAL_G", 39}, {"?FPF:CTA_BCO_G", 40}};
    rightsControls = {"?FPF:FORMAPAGO", "?FPF:DESCRIPCION", "?FPF:FMT_CHQ",    "?CallLookup",    "?FPF:POL_ACUM",
                      "?CallLookup:2",  "?FPF:BANCO_G",     "?FPF:SUCURSAL_G", "?FPF:CTA_BCO_G", "?CallLookup:3",
                      "?OK",            "?Cancel",          "?Help"};
    procedures = {{1, "BRAX:BRWPLT"}, {2, "BRAX:BRWPLT"}, {3, "KOPA2:BRWBCO"}};
    // The bank browse leaves the chosen bank with the branch and account current in its lists;
    // the branch and account are never typed.
    CodeLookup payingBank{.entry = "?FPF:BANCO_G",
                          .button = "?CallLookup:3",
                          .table = "BCO",
                          .key = "BCO:BCOLLAVE",
                          .code = "BCO:BANCO",
                          .primes = {{"BCU:BANCO", "FPF:BANCO_G"},
                                     {"BCU:SUCURSAL", "FPF:SUCURSAL_G"},
                                     {"BCT:BANCO", "FPF:BANCO_G"},
                                     {"BCT:SUCURSAL", "FPF:SUCURSAL_G"},
                                     {"BCT:CTA_BCO", "FPF:CTA_BCO_G"}},
                          .list = 3,
                          .copyBack = {{"FPF:BANCO_G", "BCO:BANCO"},
                                       {"FPF:SUCURSAL_G", "BCT:SUCURSAL"},
                                       {"FPF:CTA_BCO_G", "BCT:CTA_BCO"}},
                          .followUp = keepAccountOfPayingBank};
    lookups = {TemplateLookup("?FPF:FMT_CHQ", "?CallLookup", "FPF:FMT_CHQ", 1, "Documento"),
               TemplateLookup("?FPF:POL_ACUM", "?CallLookup:2", "FPF:POL_ACUM", 2, "Politica"), payingBank};
  }

  int PrimeFields() override {
    field("FPF:TIPO_PAGO") = "N";
    field("FPF:FUENTE") = "D";
    return PaymentFormVariant::PrimeFields();
  }

protected:
  void openingSteps() override {
    PaymentFormVariant::openingSteps();
    RecordNavigation.Init(*this, ctl("?OK"), ctl("?Help"));
  }

private:
  // First, previous, next and last payment form of the list the form was opened from.
  kopa::ToolbarUpdateClass RecordNavigation;
};

}  // namespace

void FrmFPF_D_(const Args& args) { runProcedure<FrmFPF_D>(args); }

}  // namespace kopa2
