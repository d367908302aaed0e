// Kopa2:FrmCPDR: one reference dimension of the deferral concept highlighted in the concept
// browse (the browse has set the concept of a new row).
#include <kopa2/deferrals.h>
#include <kopa2/procedure_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

class FrmCPDR : public FormWindow {
public:
  FrmCPDR() : FormWindow("Kopa2:FrmCPDR", "KOPA2061", "CPDR") {
    tables = {{"CPD", true}, {"TRC", false}};
    historyFields = {{"?CPDR:COMPANIA", 1}, {"?CPDR:CONCEPTO", 2}, {"?CPDR:INDICE", 3}};
    rightsControls = {"?CallLookup", "?CPDR:INDICE", "?OK", "?Cancel", "?Help"};
    procedures = {{1, "KOPA0:BRWTRC"}};
    lookups = {{.entry = "?CPDR:INDICE",
                .button = "?CallLookup",
                .table = "TRC",
                .key = "TRC:TRCLLAVE",
                .code = "TRC:INDICE",
                .list = 1}};
  }

  int PrimeFields() override {
    field("CPDR:INDICE") = "Ccosto";
    return FormWindow::PrimeFields();
  }

protected:
  // Every request: a reference row belongs to the user's company.
  void openingSteps() override { field("CPDR:COMPANIA") = glo::CIAUSR().get(); }
};

}  // namespace

void FrmCPDR_(const Args& args) { runProcedure<FrmCPDR>(args); }

}  // namespace kopa2
