// Kopa2:FrmTRF: the form on one financial transaction.
#include "procedures.h"

#include <kopa2/procedure_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

class FrmTRF : public FormWindow {
public:
  FrmTRF() : FormWindow("Kopa2:FrmTRF", "KOPA2001", "TRF") {
    tables = {{"TRF", true}};
    historyFields = {{"?TRF:TRANSACCION", 2}, {"?TRF:DESCRIPCION", 3}, {"?TRF:PLAZO", 4}, {"?TRF:AMORTIZACION", 5}};
    rightsControls = {"?OK", "?Cancel", "?Help", "?TRF:TRANSACCION", "?TRF:DESCRIPCION", "?TRF:PLAZO",
                      "?TRF:AMORTIZACION"};
  }

  // The company is not among the entries in historyFields or rightsControls, so the form fills it
  // here for a new transaction. It is set before the base priming runs, and the base's result goes
  // back unchanged.
  int PrimeFields() override {
    field("TRF:COMPANIA") = glo::CIAUSR().get();
    return FormWindow::PrimeFields();
  }
};

}  // namespace

void FrmTRF_(const std::vector<std::string>& args) { runProcedure<FrmTRF>(args); }

}  // namespace kopa2
