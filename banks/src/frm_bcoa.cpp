// Kopa2:FrmBCOA: the form on one ACH code of a bank for a reference bank. The bank comes from
// the ACH list's range; the reference bank, which may be the bank itself, is picked through the
// bank table's alias so that the bank buffer keeps the list's bank.
#include "procedures.h"

#include <kopa2/procedure_window.h>

namespace kopa2 {

namespace {

class FrmBCOA : public FormWindow {
public:
  FrmBCOA() : FormWindow("Kopa2:FrmBCOA", "KOPA2087", "BCOA") {
    tables = {{"A_BCO", false}, {"BCOA", false}};
    historyFields = {{"?BCOA:BANCO", 2}, {"?BCOA:BANCO_REF", 3}, {"?BCOA:CDGACH", 4}};
    rightsControls = {"?BCOA:BANCO", "?BCOA:BANCO_REF", "?CallLookup", "?BCOA:CDGACH", "?OK", "?Cancel", "?Help"};
    procedures = {{1, "KOPA2:SLCA_BCO"}};
    lookups = {{.entry = "?BCOA:BANCO_REF",
                .button = "?CallLookup",
                .table = "A_BCO",
                .key = "A_BCO:BCOLLAVE",
                .code = "A_BCO:BANCO",
                .list = 1}};
  }
};

}  // namespace

void FrmBCOA_(const Args& args) { runProcedure<FrmBCOA>(args); }

}  // namespace kopa2
