// Kopa2:FrmJTFJ: the form on one invoice type: how its invoices are numbered (by the system
// with a prefix, or by the payment form), where they are posted and their voucher type.
#include "procedures.h"

#include <kopa2/description_row.h>
#include <kopa2/drop_list_position.h>
#include <kopa2/procedure_window.h>
#include <kopa2/resizable_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

// A code that matches no item, or a blank one, shows the first item; codes compare as stored.
const std::vector<DropListPosition> kDropLists = {{.control = "?JTFJ:TIPOCNS", .otherwise = 1, .anyCase = false},
                                                  {.control = "?JTFJ:APLICA_A", .otherwise = 1, .anyCase = false}};

class FrmJTFJ : public Resizable<FormWindow> {
public:
  FrmJTFJ() : Resizable("Kopa2:FrmJTFJ", "KOPA2039", "JTFJ") {
    tables = {{"CBT", true}, {"GCSP", true}, {"JTFJ", false}};
    historyFields = {{"?JTFJ:TIPO_FAC", 1}, {"?JTFJ:DESCRIPCION", 2}, {"?JTFJ:TIPOCNS", 3},
                     {"?JTFJ:PREFIJO", 4},  {"?JTFJ:APLICA_A", 5},    {"?JTFJ:COMPROBANTE", 6}};
    rightsControls = {"?JTFJ:TIPO_FAC", "?JTFJ:DESCRIPCION", "?JTFJ:COMPROBANTE", "?CallLookup:2", "?JTFJ:PREFIJO",
                      "?CallLookup",    "?OK",               "?Cancel",           "?Help"};
    procedures = {{1, "KOPAC:SLCCBT"}, {2, "KOPA0:BRWGCSP"}};
    // The description beside the code is that of the code the entry holds, not of a row the
    // voucher list highlighted and was left without a pick.
    auto describe = [this](ProcedureWindow&) { ShowVoucherTypeDescription(); };
    lookups = {{.entry = "?JTFJ:COMPROBANTE",
                .button = "?CallLookup:2",
                .table = "CBT",
                .key = "CBT:CBTLLAVE",
                .code = "CBT:CODIGO",
                .list = 1,
                .followUp = describe,
                .cancelled = describe},
               {.entry = "?JTFJ:PREFIJO",
                .button = "?CallLookup",
                .table = "GCSP",
                .key = "GCSP:GCSPLLAVE",
                .code = "GCSP:PREFIJO",
                .list = 2}};
    // The prefix, shown and required, only for types numbered by the system: a type numbered by
    // the payment form never keeps one.
    dependentControls = {{.flag = "JTFJ:TIPOCNS",
                          .holds = Is({"C"}),
                          .shown = {"?JTFJ:PREFIJO:PROMPT", "?JTFJ:PREFIJO", "?CallLookup"},
                          .required = {"?JTFJ:PREFIJO"},
                          .cleared = "JTFJ:PREFIJO"}};
  }

  int TakeAccepted() override {
    int c = accepted();
    // OK saves the codes of the items shown; a type numbered by the system then needs its
    // prefix, also when its numbering was only shown and never chosen.
    if (c && c == ctl("?OK") && !viewMode()) {
      TakeShownCodes(*this, kDropLists);
      applyDependentControls();
    }
    return FormWindow::TakeAccepted();
  }

protected:
  void openingSteps() override {
    Resizable::openingSteps();
    field("GCSP:COMPANIA") = glo::CIAUSR().get();
    SyncInvoiceTypeDropLists();
    ShowVoucherTypeDescription();
    Display();
  }

private:
  void SyncInvoiceTypeDropLists() { ShowStoredItems(*this, kDropLists); }

  void ShowVoucherTypeDescription() {
    FetchDescriptionRow("CBT", "CBT:CBTLLAVE",
                        {{"CBT:COMPANIA", glo::CIAUSR().snapshot()}, {"CBT:CODIGO", field("JTFJ:COMPROBANTE")}});
    Display();
  }
};

}  // namespace

void FrmJTFJ_(const Args& args) { runProcedure<FrmJTFJ>(args); }

}  // namespace kopa2
