// Kopa2:FrmCPDR: one reference dimension of the deferral concept highlighted in the concept
// browse (the browse has set the concept of a new row and left the concept in its buffer).
#include "procedures.h"

#include <kopa2/reference_form.h>

namespace kopa2 {

using namespace kopa;

namespace {

class FrmCPDR : public ReferenceForm {
public:
  FrmCPDR() : ReferenceForm("Kopa2:FrmCPDR", "KOPA2061", "CPDR", "CPDR:INDICE") {
    tables = {{"CPD", true}, {"TRC", false}};
    historyFields = {{"?CPDR:COMPANIA", 1}, {"?CPDR:CONCEPTO", 2}, {"?CPDR:INDICE", 3}};
    rightsControls = {"?CallLookup", "?CPDR:INDICE", "?OK", "?Cancel", "?Help"};
  }

protected:
  // Every request: a reference row belongs to the user's company.
  void openingSteps() override { field("CPDR:COMPANIA") = glo::CIAUSR().get(); }
};

}  // namespace

void FrmCPDR_(const Args& args) { runProcedure<FrmCPDR>(args); }

}  // namespace kopa2
