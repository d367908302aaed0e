// Kopa2:BrwCCJ: the billing centres by code; the register form's billing-centre lookup.
#include "procedures.h"

#include <kopa2/browse_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

// The behaviour comes from BrowseWindow: the class overrides nothing and only fills in the tables,
// controls, procedures and list its base works from.
class BrwCCJ : public BrowseWindow {
public:
  BrwCCJ() : BrowseWindow("Kopa2:BrwCCJ", "KOPA2050") {
    tables = {{"CCJ", true}};
    rightsControls = {"?Insert:2", "?Change:2", "?Delete:2", "?Select", "?Close", "?Help"};
    procedures = {{1, "KOPA2:FRMCCJ"}};
    // The single order names no parent field, so no other record narrows the list, and its locator
    // works on CCJ:IDCCJ.
    addList({.list = "?Browse:1",
             .table = "CCJ",
             .select = "?Select",
             .hideSelect = true,
             .insert = "?Insert:2",
             .change = "?Change:2",
             .remove = "?Delete:2",
             .sortTabs = "?CurrentTab",
             .orders = {{"CCJ:CCJLLAVE", {}, {LocatorKind::Step, "", "CCJ:IDCCJ"}}}});
  }
};

}  // namespace

void BrwCCJ_(const Args& args) { runProcedure<BrwCCJ>(args); }

}  // namespace kopa2
