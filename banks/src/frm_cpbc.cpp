// Kopa2:FrmCPBC: one reconciliation equivalence of the bank in the bank buffer: a bank concept
// and the code and description the bank knows it by (the list has set the bank of a new row).
#include "procedures.h"

#include <kopa2/procedure_window.h>

namespace kopa2 {

namespace {

class FrmCPBC : public FormWindow {
public:
  FrmCPBC() : FormWindow("Kopa2:FrmCPBC", "KOPA2016", "CPBC") {
    tables = {{"BCO", true}, {"CPB", false}};
    historyFields = {{"?CPBC:CPTBCO", 1}, {"?CPBC:DESCRIPCION", 3}, {"?CPBC:CPTBCOEQ", 4}};
    rightsControls = {"?CPBC:CPTBCO", "?CallLookup", "?CPBC:CPTBCOEQ", "?CPBC:DESCRIPCION", "?OK", "?Cancel", "?Help"};
    procedures = {{1, "KOPA2:BRWCPB"}};
    // A concept's code may be longer than the equivalence holds: the lookup refuses it.
    lookups = {{.entry = "?CPBC:CPTBCO",
                .button = "?CallLookup",
                .table = "CPB",
                .key = "CPB:CPBLLAVE",
                .code = "CPB:CPTBCO",
                .list = 1}};
  }
};

}  // namespace

void FrmCPBC_(const Args& args) { runProcedure<FrmCPBC>(args); }

}  // namespace kopa2
