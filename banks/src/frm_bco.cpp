// Kopa2:FrmBCO: the form on one bank: its code, name, transfer-file layout and ACH identification.
#include "procedures.h"
#include "transfer_layouts.h"

#include <kopa2/procedure_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

class FrmBCO : public FormWindow {
public:
  FrmBCO() : FormWindow("Kopa2:FrmBCO", "KOPA2018", "BCO") {
    tables = {{"BCO", false}};
    historyFields = {{"?BCO:DLL_GEN", 4}, {"?BCO:CDGACH", 3}, {"?BCO:BANCO", 1}, {"?BCO:DESCRIPCION", 2}};
    rightsControls = {"?BCO:CDGACH", "?OK", "?Cancel", "?Help", "?BCO:BANCO", "?BCO:DESCRIPCION"};
  }

  int PrimeFields() override {
    int rc = FormWindow::PrimeFields();
    field("BCO:DLL_GEN") = "1";  // "1 BANCO DE BOGOTA"
    return rc;
  }

protected:
  // Loading the bank formats never changes the record: the list shows the stored code's item.
  void openingSteps() override {
    Value kept = field("BCO:DLL_GEN");
    win().setFrom(ctl("?BCO:DLL_GEN"), TransferLayoutItems());
    field("BCO:DLL_GEN") = kept;
    Display();
  }
};

}  // namespace

void FrmBCO_(const Args& args) { runProcedure<FrmBCO>(args); }

}  // namespace kopa2
