// Kopa2:BrwTCJCDJ: the shifts of the register in the CDJ buffer, as the register-shift picker of
// the register's assignment form.
#include "procedures.h"
#include "register_shift_list.h"

namespace kopa2 {

using namespace kopa;

namespace {

class BrwTCJCDJ : public BrowseWindow {
public:
  BrwTCJCDJ() : BrowseWindow("Kopa2:BrwTCJCDJ", "KOPA2035") {
    tables = {{"CDJ", true}, {"TCJ", false}, {"TUJ", false}, {"USJ", false}};
    rightsControls = {"?Insert:2", "?Change:2", "?Delete:2", "?TCJ:TURNO", "?Select", "?Close", "?Help"};
    procedures = {{1, "KOPA2:FRMTCJ"}};
    addList(RegisterShiftList(), RegisterShiftRows());
  }
};

}  // namespace

void BrwTCJCDJ_(const Args& args) { runProcedure<BrwTCJCDJ>(args); }

}  // namespace kopa2
