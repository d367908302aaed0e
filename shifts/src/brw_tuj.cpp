// Kopa2:BrwTUJ: the shifts by code; also the shift picker of the register-shift forms.
#include "procedures.h"

#include <kopa2/browse_list.h>

namespace kopa2 {

using namespace kopa;

namespace {

class BrwTUJ : public BrowseWindow {
public:
  BrwTUJ() : BrowseWindow("Kopa2:BrwTUJ", "KOPA2029") {
    tables = {{"TUJ", false}};
    rightsControls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?TUJ:TURNO", "?Close", "?Help"};
    procedures = {{1, "KOPA2:FRMTUJ"}};
    addList(BrowseList("TUJ", {{"TUJ:TUJLLAVE", {}, {LocatorKind::Entry, "?TUJ:TURNO", "TUJ:TURNO"}}}));
  }
};

}  // namespace

void BrwTUJ_(const Args& args) { runProcedure<BrwTUJ>(args); }

}  // namespace kopa2
