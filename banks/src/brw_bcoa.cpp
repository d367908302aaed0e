// Kopa2:BrwBCOA: the ACH codes of one bank, by reference bank. The bank is the one the banks
// browse left in the bank buffer; nothing this list opens touches that buffer.
#include "procedures.h"

#include <kopa2/browse_list.h>

namespace kopa2 {

namespace {

class BrwBCOA : public BrowseWindow {
public:
  BrwBCOA() : BrowseWindow("Kopa2:BrwBCOA", "KOPA2086") {
    tables = {{"BCO", false}, {"BCOA", false}};
    rightsControls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Close", "?Help"};
    procedures = {{1, "KOPA2:FRMBCOA"}};
    addList(BrowseList("BCOA", {{"BCOA:BCOALLAVE",
                                 {{.field = "BCOA:BANCO", .parent = "BCO"}},
                                 {LocatorKind::Step, "", "BCOA:BANCO_REF"}}}));
  }
};

}  // namespace

void BrwBCOA_(const Args& args) { runProcedure<BrwBCOA>(args); }

}  // namespace kopa2
