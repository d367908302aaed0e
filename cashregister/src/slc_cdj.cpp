// Kopa2:SlcCDJ: every cash register, to pick one; for callers outside the module.
#include "procedures.h"
#include "register_list.h"

namespace kopa2 {

namespace {

class SlcCDJ : public BrowseWindow {
public:
  SlcCDJ() : BrowseWindow("Kopa2:SlcCDJ", "KOPA2069") {
    selectionList = true;
    tables = {{"CCJ", false}, {"CDJ", false}};
    rightsControls = {"?Select", "?CDJ:CAJA", "?CDJ:DESCRIPCION", "?CDJ:IDCCJ", "?Close", "?Help"};
    addList(RegisterList(), RegistersWithTheirCentre());
  }
};

}  // namespace

void SlcCDJ_(const Args& args) { runProcedure<SlcCDJ>(args); }

}  // namespace kopa2
