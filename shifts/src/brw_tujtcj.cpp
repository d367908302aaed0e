// Kopa2:BrwTUJTCJ: the shifts with the registers that work the highlighted shift, each with its
// register's name; also the register-shift picker of the cashier-side assignment form, which
// takes the register shift highlighted in the lower list.
#include "procedures.h"

#include <kopa2/browse_list.h>
#include <kopa2/described_list.h>

namespace kopa2 {

using namespace kopa;

namespace {

class BrwTUJTCJ : public BrowseWindow {
public:
  BrwTUJTCJ() : BrowseWindow("Kopa2:BrwTUJTCJ", "KOPA2052") {
    tables = {{"TCJ", false}, {"TUJ", false}, {"CDJ", false}};
    rightsControls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?TUJ:TURNO",
                      "?Close",    "?Help",     "?Insert",   "?Change",   "?Delete"};
    procedures = {{1, "KOPA2:FRMTUJ"}, {2, "KOPA2:FRMTCJTUJ"}};
    addList(BrowseList("TUJ", {{"TUJ:TUJLLAVE", {}, {LocatorKind::Entry, "?TUJ:TURNO", "TUJ:TURNO"}}}));
    addList(LowerList("TCJ", "TCJ:TCJLLAVE", "TCJ:TURNO", "TUJ", "TCJ:CAJA"),
            std::make_unique<DescribedList>(Description{"CDJ", "CDJ:CDJLLAVE", {{"CDJ:CAJA", "TCJ:CAJA"}}}));
  }
};

}  // namespace

void BrwTUJTCJ_(const Args& args) { runProcedure<BrwTUJTCJ>(args); }

}  // namespace kopa2
