// Kopa2:BrwTCJ: the shifts of the register in the CDJ buffer, each with its shift's name and
// hours, and below them the cashiers put on the highlighted shift, with their names.
#include "procedures.h"
#include "register_shift_list.h"

#include <kopa2/browse_list.h>

namespace kopa2 {

using namespace kopa;

namespace {

class BrwTCJ : public BrowseWindow {
public:
  BrwTCJ() : BrowseWindow("Kopa2:BrwTCJ", "KOPA2031") {
    tables = {{"CDJ", true}, {"TCJ", false}, {"TUJ", false}, {"USJ", false}};
    rightsControls = {"?Insert:2", "?Change:2", "?Delete:2", "?TCJ:TURNO", "?Select",
                      "?Close",    "?Help",     "?Insert",   "?Change",    "?Delete"};
    procedures = {{1, "KOPA2:FRMTCJ"}, {2, "KOPA2:FRMUTJ"}};
    addList(RegisterShiftList(), RegisterShiftRows());
    addList(LowerList("UTJ", "UTJ:UTJLLAVE", "UTJ:CAJA", "TCJ", "UTJ:USUARIO"),
            std::make_unique<DescribedList>(Description{"USJ", "USJ:USJLLAVE", {{"USJ:USUARIO", "UTJ:USUARIO"}}}));
  }
};

}  // namespace

void BrwTCJ_(const Args& args) { runProcedure<BrwTCJ>(args); }

}  // namespace kopa2
