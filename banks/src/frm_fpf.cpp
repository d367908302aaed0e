// Kopa2:FrmFPF: the form on one financial payment or collection form, with the rules that adapt
// it to its credit handling, bank movement, deposit, nature, bank relation and posting.
#include "payment_form_rules.h"
#include "policy_table_check.h"
#include "procedures.h"
#include "template_lookup.h"

#include <kopa2/procedure_window.h>

#include <kopa/cl/file_manager.h>
#include <kopa/rt/display.h>

#include <optional>

namespace kopa2 {

using namespace kopa;

namespace {

class FrmFPF : public FormWindow {
public:
  FrmFPF() : FormWindow("Kopa2:FrmFPF", "KOPA2012", "FPF") {
    tables = {{"BCO", true}, {"CUPC", true}, {"TRF", true}, {"CMP", false}, {"FPF", true}};
    historyFields = {{"?FPF:FORMAPAGO", 1},     {"?FPF:DESCRIPCION", 2},  {"?FPF:NTZ", 3},
                     {"?FPF:TIPORELBCO", 4},    {"?FPF:CPTBCO", 5},       {"?FPF:EGRESOBCO", 6},
                     {"?FPF:IND_BCO", 7},       {"?FPF:IND_SUCURSAL", 8}, {"?FPF:IND_CTA", 9},
                     {"?FPF:IND_DOCTO", 10},    {"?FPF:DISPONIBLE", 11},  {"?FPF:BANCO_C", 12},
                     {"?FPF:SUCURSAL_C", 13},   {"?FPF:CTA_BCO_C", 14},   {"?FPF:IND_CREDITO", 16},
                     {"?FPF:PLAZO", 17},        {"?FPF:AMORTIZACION", 18}, {"?FPF:TRANSACCION", 19},
                     {"?FPF:INDCONSG", 20},     {"?FPF:INDIMPCT", 21},    {"?FPF:FMTCBTE", 22},
                     {"?FPF:FMTCHQ", 23},       {"?FPF:PAGOPOS", 24},     {"?FPF:POLCONTABLE", 25},
                     {"?FPF:CLASE_PRE", 26},    {"?FPF:MODULO_", 27},     {"?FPF:FUENTE", 29}};
    rightsControls = {"?FPF:FORMAPAGO", "?FPF:DESCRIPCION", "?FPF:TRANSACCION", "?Button10",    "?FPF:CLASE_PRE",
                      "?CallLookup:7",  "?FPF:PLAZO",       "?FPF:AMORTIZACION", "?FPF:CPTBCO", "?CallLookup:2",
                      "?FPF:BANCO_C",   "?CallLookup",      "?FPF:SUCURSAL_C",  "?FPF:CTA_BCO_C", "?FPF:POLCONTABLE",
                      "?CallLookup:4",  "?CallLookup:5",    "?FPF:FMTCBTE",     "?FPF:FMTCHQ", "?CallLookup:3",
                      "?OK",            "?Cancel",          "?Help"};
    procedures = {{1, "CO2:BRWCMP"}, {2, "KOPA2:SLCCPB"}, {3, "KOPA2:SLCBCO"}, {4, "KOPAC:SLCCUPC"},
                  {5, "BRAX:BRWPLT"}};
    lookups = {
        {.entry = "?FPF:CLASE_PRE", .button = "?CallLookup:7", .table = "CMP", .key = "CMP:CMPLLAVE",
         .code = "CMP:CODIGO", .list = 1},
        // A bank concept's code may be longer than the payment form holds: the lookup refuses it.
        {.entry = "?FPF:CPTBCO", .button = "?CallLookup:2", .field = "FPF:CPTBCO", .table = "CPB",
         .key = "CPB:CPBLLAVE", .code = "CPB:CPTBCO", .list = 2},
        // Bank, branch and account together name one account of the bank.
        {.entry = "?FPF:BANCO_C",
         .button = "?CallLookup",
         .table = "BCT",
         .key = "BCT:BCTLLAVE",
         .code = "BCT:BANCO",
         .primes = {{"BCT:SUCURSAL", "FPF:SUCURSAL_C"}, {"BCT:CTA_BCO", "FPF:CTA_BCO_C"}},
         .list = 3,
         .copyBack = {{"FPF:BANCO_C", "BCT:BANCO"}, {"FPF:SUCURSAL_C", "BCT:SUCURSAL"}, {"FPF:CTA_BCO_C", "BCT:CTA_BCO"}},
         .followUp = [](ProcedureWindow& w) { w.Display(); }},
        // The policy list shows the payment-form policies whatever another window set meanwhile.
        {.entry = "?FPF:POLCONTABLE", .button = "?CallLookup:4", .table = "CUPC", .key = "CUPC:CUPCLLAVE",
         .code = "CUPC:CODIGO", .list = 4, .context = [](ProcedureWindow&) { glo::CUPCTABLA().set("FPF"); }},
        TemplateLookup("?FPF:FMTCBTE", "?CallLookup:3", "FPF:FMTCBTE", 5, "Documento"),
        TemplateLookup("?FPF:FMTCHQ", "?CallLookup:5", "FPF:FMTCHQ", 5, "Documento"),
    };
  }

  int PrimeFields() override {
    field("FPF:IND_CREDITO") = "No";
    field("FPF:DISPONIBLE") = "N";
    field("FPF:EGRESOBCO") = "N";
    field("FPF:TIPORELBCO") = "N";
    field("FPF:NTZ") = "DB";
    field("FPF:INDCONSG") = "1";
    field("FPF:FUENTE") = "F";
    return FormWindow::PrimeFields();
  }

  int TakeAccepted() override {
    int c = accepted();
    SetTemplateKindOnAccept(*this, lookups, c);
    int rc = FormWindow::TakeAccepted();
    if (!c || rc == StepStop || closing()) return rc;
    if (rules_.drives(c)) {
      rules_.ApplyPaymentFormRules();
    } else if (c == ctl("?FPF:TRANSACCION")) {
      if (const CodeLookup* l = transactionLookup()) return ValidateCodeField(*this, *l);
    } else if (c == ctl("?Button10")) {
      if (const CodeLookup* l = transactionLookup()) PickCodeValue(*this, *l);
      Display();
    } else if (c == ctl("?FPF:POLCONTABLE") || c == ctl("?CallLookup:4")) {
      return CheckPolicyTable();
    }
    return rc;
  }

protected:
  void openingSteps() override {
    PreviousFPF.copyFrom(record());
    win().disable(ctl("?FPF:FUENTE"));
    field("CUPC:COMPANIA") = glo::CIAUSR().get();
    // The policy table of whoever opened this form comes back when it closes.
    policyTableAtOpening_ = glo::CUPCTABLA().get();
    glo::CUPCTABLA().set("FPF");
    rules_.SyncDropLists();
    rules_.ApplyPaymentFormRules();
    Display();
  }

  void cleanUp() override {
    if (policyTableAtOpening_) glo::CUPCTABLA().set(*policyTableAtOpening_);
  }

private:
  // The transaction field holds an amortization type for a loan and a financial transaction of
  // the user's company for a commitment; any other credit handling looks nothing up.
  const CodeLookup* transactionLookup() const {
    std::string credit = upper(field("FPF:IND_CREDITO").clipped());
    if (credit == "PR") return &amortizationType_;
    if (credit == "CO") return &financialTransaction_;
    return nullptr;
  }

  // A form posted through a policy takes only a policy of the payment-form table.
  int CheckPolicyTable() {
    if (readNumber(field("FPF:INDIMPCT").clipped()) != 1) return StepGoOn;
    return kopa2::CheckPolicyTable(
        *this, {"?FPF:POLCONTABLE", "FPF", "Politica de contabilizacion NO ES DE FORMAS DE PAGO"});
  }

  Record PreviousFPF{Catalog::instance().table("FPF")};
  PaymentFormRules rules_{*this, PreviousFPF};
  std::optional<std::string> policyTableAtOpening_;
  const CodeLookup amortizationType_{.entry = "?FPF:TRANSACCION", .field = "FPF:TRANSACCION", .table = "MAM",
                                     .key = "MAM:MAMLLAVE", .code = "MAM:CODIGO", .procedure = "COMUN:BRWMAM"};
  const CodeLookup financialTransaction_{.entry = "?FPF:TRANSACCION", .field = "FPF:TRANSACCION", .table = "TRF",
                                         .key = "TRF:TRFLLAVE", .code = "TRF:TRANSACCION",
                                         .procedure = "KOPA2:BRWTRF"};
};

}  // namespace

void FrmFPF_(const Args& args) { runProcedure<FrmFPF>(args); }

}  // namespace kopa2
