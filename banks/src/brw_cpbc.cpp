// Kopa2:BrwCPBC: the reconciliation equivalences of the bank in the bank buffer, as the banks
// browse leaves its highlighted bank.
#include "procedures.h"

#include <kopa2/browse_list.h>

namespace kopa2 {

namespace {

class BrwCPBC : public BrowseWindow {
public:
  BrwCPBC() : BrowseWindow("Kopa2:BrwCPBC", "KOPA2017") {
    tables = {{"BCO", true}};
    rightsControls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?CPBC:CPTBCO", "?Close", "?Help"};
    procedures = {{1, "KOPA2:FRMCPBC"}};
    addList(BrowseList("CPBC", {{"CPBC:CPBCLLAVE1",
                                 {{.field = "CPBC:BANCO", .parent = "BCO"}},
                                 {LocatorKind::Entry, "?CPBC:CPTBCO", "CPBC:CPTBCO"}}}));
  }
};

}  // namespace

void BrwCPBC_(const Args& args) { runProcedure<BrwCPBC>(args); }

}  // namespace kopa2
