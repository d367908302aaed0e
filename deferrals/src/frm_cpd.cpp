// Kopa2:FrmCPD: the form on one deferral concept: its code, name, accounting policy, nature and
// whether it carries other reference dimensions.
#include "procedures.h"

#include <kopa2/policy_lookup.h>
#include <kopa2/procedure_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

class FrmCPD : public FormWindow {
public:
  FrmCPD() : FormWindow("Kopa2:FrmCPD", "KOPA2059", "CPD") {
    tables = {{"CPD", true}, {"CUPC", true}};
    historyFields = {{"?CPD:CONCEPTO", 2}, {"?CPD:DESCRIPCION", 3}, {"?CPD:POLCONTABLE", 4},
                     {"?CPD:NTZ", 5},      {"?CPD:IND_REF", 6}};
    rightsControls = {"?CPD:CONCEPTO", "?CPD:DESCRIPCION", "?CPD:POLCONTABLE", "?CallLookup", "?OK", "?Cancel", "?Help"};
    procedures = {{1, "KOPAC:SLCCUPC"}};
    lookups = {PolicyLookup("?CPD:POLCONTABLE", "?CallLookup", 1)};
  }

protected:
  // Every request: a concept belongs to the user's company.
  void openingSteps() override { field("CPD:COMPANIA") = glo::CIAUSR().get(); }
};

}  // namespace

void FrmCPD_(const Args& args) { runProcedure<FrmCPD>(args); }

}  // namespace kopa2
