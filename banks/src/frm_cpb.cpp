// Kopa2:FrmCPB: the form on one bank concept: nature, instrument, how its value is obtained,
// the accounting policy of the bank-concept table, the payment form and, for advances, the
// financial concept that records them.
#include "policy_table_check.h"
#include "procedures.h"

#include <kopa2/drop_list_position.h>
#include <kopa2/procedure_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

class FrmCPB : public FormWindow {
public:
  FrmCPB() : FormWindow("Kopa2:FrmCPB", "KOPA2010", "CPB") {
    tables = {{"CPB", true}, {"CUPC", true}, {"FPF", true}, {"IPF", true}};
    historyFields = {{"?CPB:CPTBCO", 1},       {"?CPB:DESCRIPCION", 2}, {"?CPB:NTZ", 3},          {"?CPB:TPVALOR", 4},
                     {"?CPB:VALOR", 5},        {"?CPB:POLCONTABLE", 6}, {"?CPB:IND_DETALLE", 7},  {"?CPB:IND_BENEF", 8},
                     {"?CPB:INDTIPO", 9},      {"?CPB:IND_REF", 12},    {"?CPB:FORMAPAGO", 13},   {"?CPB:IND_ANTICIPO", 15},
                     {"?CPB:IMPUTACION", 16}};
    rightsControls = {"?CPB:CPTBCO",     "?CPB:DESCRIPCION", "?CPB:VALOR",      "?CPB:POLCONTABLE",
                      "?CallLookup",     "?CPB:FORMAPAGO",   "?CallLookup:2",   "?CPB:IMPUTACION",
                      "?CallLookup:3",   "?OK",              "?Cancel",         "?Help"};
    procedures = {{1, "KOPAC:SLCCUPC"}, {2, "KOPA2:BRWFPF"}, {3, "KOPA2:BRWIPF"}};
    // The policy list shows the bank-concept policies whatever another window set meanwhile.
    auto bankPolicies = [](ProcedureWindow&) { glo::CUPCTABLA().set(kPolicyTable); };
    lookups = {{.entry = "?CPB:POLCONTABLE",
                .button = "?CallLookup",
                .table = "CUPC",
                .key = "CUPC:CUPCLLAVE",
                .code = "CUPC:CODIGO",
                .list = 1,
                .context = bankPolicies},
               {.entry = "?CPB:FORMAPAGO",
                .button = "?CallLookup:2",
                .table = "FPF",
                .key = "FPF:FPFLLAVE",
                .code = "FPF:FORMAPAGO",
                .list = 2},
               {.entry = "?CPB:IMPUTACION",
                .button = "?CallLookup:3",
                .table = "IPF",
                .key = "IPF:IPFLLAVE",
                .code = "IPF:IMPUTACION",
                .list = 3}};
    dependentControls = {
        // The value is asked for only when it is fixed; otherwise it is 0.
        {.flag = "CPB:TPVALOR",
         .holds = IsAnyCase({"F"}),
         .shown = {"?CPB:VALOR:Prompt", "?CPB:VALOR"},
         .required = {"?CPB:VALOR"},
         .cleared = "CPB:VALOR",
         .clearing = Clearing::AtOnce},
        // The advance's financial concept only for a concept that handles advances.
        {.flag = "CPB:IND_ANTICIPO",
         .holds = Is({"1"}),
         .shown = {"?CPB:IMPUTACION:Prompt", "?CPB:IMPUTACION", "?CallLookup:3"},
         .required = {"?CPB:IMPUTACION"},
         .cleared = "CPB:IMPUTACION"}};
  }

  int PrimeFields() override {
    field("CPB:NTZ") = "DB";
    field("CPB:TPVALOR") = "D";
    field("CPB:INDTIPO") = "C";
    return FormWindow::PrimeFields();
  }

  void Ask() override {
    field("CUPC:COMPANIA") = glo::CIAUSR().get();
    glo::CUPCTABLA().set(kPolicyTable);
    policyTableSet_ = true;
    glo::CLASE_NOM().set("P");
    SyncValueTypeList();
    FormWindow::Ask();
  }

  int TakeAccepted() override {
    int c = accepted();
    int rc = FormWindow::TakeAccepted();
    if (!c || rc == StepStop || closing()) return rc;
    if (c == ctl("?CPB:POLCONTABLE") || c == ctl("?CallLookup"))
      return CheckPolicyTable(*this, {"?CPB:POLCONTABLE", kPolicyTable, "Politica de contabilizacion NO ES DE BANCOS"});
    return rc;
  }

protected:
  void openingSteps() override {
    field("IPF:COMPANIA") = glo::CIAUSR().get();
  }

  // Only a form that set the policy table clears it: a refused one leaves another window's.
  void cleanUp() override {
    if (policyTableSet_) glo::CUPCTABLA().set("");
  }

private:
  static constexpr const char* kPolicyTable = "CPB";

  // The list shows the item of the stored code; what it shows is what the record receives.
  void SyncValueTypeList() {
    // "Fijo", "Definido", any other code "Calculado".
    TakeShownCodes(*this, {{"?CPB:TPVALOR"}});
    Display();
  }

  bool policyTableSet_ = false;
};

}  // namespace

void FrmCPB_(const Args& args) { runProcedure<FrmCPB>(args); }

}  // namespace kopa2
