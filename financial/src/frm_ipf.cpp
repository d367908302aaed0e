// Kopa2:FrmIPF: the form on one financial concept: imputation type, nature, accounting policy,
// withholding type with its table and rate, what it applies to and the references flag.
#include "nature_sign.h"
#include "procedures.h"

#include <kopa2/drop_list_position.h>
#include <kopa2/procedure_window.h>

#include <optional>

namespace kopa2 {

using namespace kopa;

namespace {

// Withholding types that carry a withholding table and a rate.
bool carriesWithholdingTable(const std::string& type) {
  return type == "R" || type == "T" || type == "V" || type == "A" || type == "O";
}

bool costConcept() { return upper(field("IPF:TP_IMPT").clipped()) == "C"; }

class FrmIPF : public FormWindow {
public:
  FrmIPF() : FormWindow("Kopa2:FrmIPF", "KOPA2003", "IPF") {
    tables = {{"CUPC", true}, {"IPF", true}, {"RET", false}};
    historyFields = {{"?IPF:IMPUTACION", 2}, {"?IPF:DESCRIPCION", 3},  {"?IPF:TP_IMPT", 4},
                     {"?IPF:NTZ", 5},        {"?IPF:POLCONTABLE", 6},  {"?IPF:IND_APLICA", 13},
                     {"?IPF:INDCPTORET", 9}, {"?IPF:IND_REF", 10},     {"?IPF:CPTORETEN", 7},
                     {"?IPF:TASA", 8}};
    rightsControls = {"?IPF:IMPUTACION", "?IPF:DESCRIPCION", "?IPF:POLCONTABLE", "?CallLookup",
                      "?IPF:CPTORETEN",  "?CallLookup:2",    "?IPF:TASA",        "?LOC:RESTA_SUMA",
                      "?OK",             "?Cancel",          "?Help"};
    procedures = {{1, "KOPAC:BRWCUPC"}, {2, "KOPAC:BRWRET"}};
    locals.declare("LOC:RESTA_SUMA", cstring(11));
    // The policy list shows the concept table's policies whatever another window set meanwhile.
    auto conceptPolicies = [](ProcedureWindow&) { glo::CUPCTABLA().set("IPF"); };
    CodeLookup withholdingTable{.field = "IPF:CPTORETEN",
                                .table = "RET",
                                .key = "RET:RETLLAVE",
                                .code = "RET:CODIGO",
                                .list = 2,
                                .copyBack = {{"IPF:CPTORETEN", "RET:CODIGO"}, {"IPF:TASA", "RET:TASA"}}};
    CodeLookup tableEntry = withholdingTable;
    tableEntry.entry = "?IPF:CPTORETEN";
    // A code found or chosen brings its rate; a blank optional code leaves the rate alone.
    tableEntry.followUp = [](ProcedureWindow& w) {
      if (!field("IPF:CPTORETEN").blank()) field("IPF:TASA") = field("RET:TASA");
      w.Display();
    };
    // The button copies code and rate only on a completed pick.
    CodeLookup tableButton = withholdingTable;
    tableButton.button = "?CallLookup:2";
    tableButton.followUp = [](ProcedureWindow& w) { w.Display(); };
    lookups = {{.entry = "?IPF:POLCONTABLE",
                .button = "?CallLookup",
                .table = "CUPC",
                .key = "CUPC:CUPCLLAVE",
                .code = "CUPC:CODIGO",
                .list = 1,
                .context = conceptPolicies},
               tableEntry, tableButton};
    // Withholding type only for cost concepts; its table and rate only for the types that carry
    // them. Hiding keeps the values in the record.
    dependentControls = {
        {.flag = "IPF:TP_IMPT", .holds = IsAnyCase({"C"}), .shown = {"?IPF:INDCPTORET:Prompt", "?IPF:INDCPTORET"}},
        {.flag = "IPF:INDCPTORET",
         .holds = [](const Value& type) { return costConcept() && carriesWithholdingTable(type.clipped()); },
         .shown = {"?IPF:CPTORETEN:Prompt", "?IPF:CPTORETEN", "?CallLookup:2", "?IPF:TASA:Prompt", "?IPF:TASA"},
         .required = {"?IPF:CPTORETEN", "?IPF:TASA"},
         .alsoAfter = {"?IPF:TP_IMPT"}}};
  }

  int PrimeFields() override {
    field("IPF:INDCPTORET") = "R";
    field("IPF:TP_IMPT") = "N";
    field("IPF:NTZ") = "DB";
    field("IPF:IND_APLICA") = "1";
    return FormWindow::PrimeFields();
  }

  void Ask() override {
    if (REQUEST == ChangeRequest) showNatureSign();
    syncConceptDropLists();
    Display();
    FormWindow::Ask();
  }

  int TakeAccepted() override {
    // The policy list shows the concept table's policies whatever another window set meanwhile.
    int c = accepted();
    int rc = FormWindow::TakeAccepted();
    if (!c || rc == StepStop || closing()) return rc;
    if (c == ctl("?IPF:NTZ")) {
      showNatureSign();
      Display();
    }
    return rc;
  }

  int TakeCompleted() override {
    if (field("IPF:INDCPTORET").blank()) field("IPF:INDCPTORET") = "R";
    if (field("IPF:IND_APLICA").blank()) field("IPF:IND_APLICA") = "1";
    return FormWindow::TakeCompleted();
  }

protected:
  void openingSteps() override {
    // A code outside the list shows "Interes".
    ShowStoredItems(*this, {{"?IPF:TP_IMPT"}});
    field("CUPC:COMPANIA") = glo::CIAUSR().get();
    // The policy table of whoever opened this form comes back when it closes.
    policyTableAtOpening_ = glo::CUPCTABLA().get();
    glo::CUPCTABLA().set("IPF");
  }

  void cleanUp() override {
    if (policyTableAtOpening_) glo::CUPCTABLA().set(*policyTableAtOpening_);
  }

private:
  void syncConceptDropLists() {
    // A code outside the list shows the first item; a stored "D" shows "D - De Orden", the first
    // of the two items that store it.
    ShowStoredItems(*this, {{"?IPF:INDCPTORET", 1}, {"?IPF:IND_APLICA", 1}});
    Reset();
  }

  void showNatureSign() { locals["LOC:RESTA_SUMA"] = NatureSign(field("IPF:NTZ")); }

  std::optional<std::string> policyTableAtOpening_;
};

}  // namespace

void FrmIPF_(const Args& args) { runProcedure<FrmIPF>(args); }

}  // namespace kopa2
