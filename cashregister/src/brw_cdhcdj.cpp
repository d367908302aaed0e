// Kopa2:BrwCDHCDJ: the non-working days of the register its caller left in the CDJ buffer, by
// date; a date typed on the tab positions the list there.
#include "procedures.h"

#include <kopa2/browse_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

class BrwCDHCDJ : public BrowseWindow {
public:
  BrwCDHCDJ() : BrowseWindow("Kopa2:BrwCDHCDJ", "KOPA2026") {
    tables = {{"CDH", true}};
    rightsControls = {"?Insert:2", "?Change:2", "?Delete:2", "?Close", "?Help", "?CDH:FECHA", "?Select"};
    procedures = {{1, "KOPA2:FRMCDHCDJ"}};
    addList({.list = "?BROWSE:1",
             .table = "CDH",
             .select = "?Select",
             .hideSelect = true,
             .insert = "?Insert:2",
             .change = "?Change:2",
             .remove = "?Delete:2",
             .sortTabs = "?CURRENTTAB",
             .orders = {{"CDH:CDHLLAVE",
                         {{.field = "CDH:CAJA", .parent = "CDJ"}},
                         {LocatorKind::Entry, "?CDH:FECHA", "CDH:FECHA"}}}});
  }
};

}  // namespace

void BrwCDHCDJ_(const Args& args) { runProcedure<BrwCDHCDJ>(args); }

}  // namespace kopa2
