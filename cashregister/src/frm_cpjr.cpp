// Kopa2:FrmCPJR: one reference dimension of the cash concept highlighted in the cash-concept
// browse, shown beside the concept's code and name.
#include "procedures.h"

#include <kopa2/description_row.h>
#include <kopa2/reference_form.h>
#include <kopa2/resizable_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

class FrmCPJR : public Resizable<ReferenceForm> {
public:
  FrmCPJR() : Resizable("Kopa2:FrmCPJR", "KOPA2048", "CPJR", "CPJR:INDICE") {
    tables = {{"CPJ", true}, {"TRC", false}};
    historyFields = {{"?CPJR:CPTCDJ", 1}, {"?CPJR:INDICE", 2}};
    rightsControls = {"?CPJR:INDICE", "?CallLookup", "?OK", "?Cancel", "?Help"};
    // The user names the dimension: a new reference starts without one.
    newRowDimension = "";
  }

  int PrimeFields() override {
    field("CPJR:CPTCDJ") = field("CPJ:CPTCDJ").clipped();
    return Resizable::PrimeFields();
  }

protected:
  void openingSteps() override {
    Resizable::openingSteps();
    field("TRC:COMPANIA") = glo::CIAUSR().get();
    // The concept's own row, whatever the calling list left in the buffer.
    FetchDescriptionRow("CPJ", "CPJ:CPJLLAVE", {{"CPJ:CPTCDJ", field("CPJR:CPTCDJ")}});
    Display();
  }
};

}  // namespace

void FrmCPJR_(const Args& args) { runProcedure<FrmCPJR>(args); }

}  // namespace kopa2
