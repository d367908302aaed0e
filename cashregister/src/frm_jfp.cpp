// Kopa2:FrmJFP: the form on one payment form of the register in hand: the payment form, whether
// it is a discount and how the discount is obtained, the prefix of its documents and the invoice
// type it may be tied to.
#include "procedures.h"

#include <kopa2/description_row.h>
#include <kopa2/drop_list_position.h>
#include <kopa2/procedure_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

class FrmJFP : public FormWindow {
public:
  FrmJFP() : FormWindow("Kopa2:FrmJFP", "KOPA2038", "JFP") {
    tables = {{"CDJ", true}, {"GCSP", true}, {"JTFJ", false}};
    historyFields = {{"?JFP:FORMAPAGO", 2}, {"?JFP:TPPAGO", 3},   {"?JFP:INDCALCULO", 4}, {"?JFP:PREFIJO", 6},
                     {"?JFP:INDTIPO_FAC", 8}, {"?JFP:TIPO_FAC", 9}, {"?JFP:CAJA", 1}};
    rightsControls = {"?JFP:FORMAPAGO", "?CallLookup",   "?JFP:PREFIJO", "?CallLookup:2", "?JFP:TIPO_FAC",
                      "?CallLookup:3",  "?OK",           "?Cancel",      "?Help"};
    procedures = {{1, "KOPA2:BRWFPF"}, {2, "KOPA0:BRWGCSP"}, {3, "KOPA2:BRWJTFJ"}};
    // The description shown is that of the type the entry holds, not of a row the invoice-type
    // list highlighted and was left without a pick.
    auto describe = [this](ProcedureWindow&) { ShowInvoiceTypeDescription(); };
    lookups = {{.entry = "?JFP:FORMAPAGO",
                .button = "?CallLookup",
                .table = "FPF",
                .key = "FPF:FPFLLAVE",
                .code = "FPF:FORMAPAGO",
                .list = 1},
               {.entry = "?JFP:PREFIJO",
                .button = "?CallLookup:2",
                .table = "GCSP",
                .key = "GCSP:GCSPLLAVE",
                .code = "GCSP:PREFIJO",
                .list = 2},
               {.entry = "?JFP:TIPO_FAC",
                .button = "?CallLookup:3",
                .table = "JTFJ",
                .key = "JTFJ:JTFJLLAVE",
                .code = "JTFJ:TIPO_FAC",
                .list = 3,
                .followUp = describe,
                .cancelled = describe}};
    dependentControls = {
        // How the discount is obtained, only for a payment form that is a discount; hiding keeps it.
        {.flag = "JFP:TPPAGO", .holds = Ticked(), .shown = {"?JFP:INDCALCULO", "?JFP:INDCALCULO:PROMPT"}},
        // The invoice type, shown and required, only for a payment form tied to one: one not
        // tied keeps none.
        {.flag = "JFP:INDTIPO_FAC",
         .holds = Is({"1"}),
         .shown = {"?JFP:TIPO_FAC:PROMPT", "?JFP:TIPO_FAC", "?CallLookup:3"},
         .required = {"?JFP:TIPO_FAC"},
         .cleared = "JFP:TIPO_FAC"}};
  }

  int PrimeFields() override {
    field("JFP:INDCALCULO") = "N";
    return FormWindow::PrimeFields();
  }

protected:
  void openingSteps() override {
    field("GCSP:COMPANIA") = glo::CIAUSR().get();
    // A code outside the list shows "No Aplica".
    ShowStoredItems(*this, {{"?JFP:INDCALCULO"}});
    ShowInvoiceTypeDescription();
  }

private:
  void ShowInvoiceTypeDescription() {
    FetchDescriptionRow("JTFJ", "JTFJ:JTFJLLAVE", {{"JTFJ:TIPO_FAC", field("JFP:TIPO_FAC")}});
    Display();
  }
};

}  // namespace

void FrmJFP_(const Args& args) { runProcedure<FrmJFP>(args); }

}  // namespace kopa2
