// Kopa2:BrwUTJ: the cashiers on the shifts of the register in the CDJ buffer, by cashier, each
// with its own cashier's name and its own shift's hours.
#include "procedures.h"

#include <kopa2/browse_window.h>
#include <kopa2/described_list.h>

namespace kopa2 {

using namespace kopa;

namespace {

class BrwUTJ : public BrowseWindow {
public:
  BrwUTJ() : BrowseWindow("Kopa2:BrwUTJ", "KOPA2037") {
    tables = {{"CDJ", true}, {"TCJ", false}, {"TUJ", false}, {"USJ", false}, {"UTJ", false}};
    rightsControls = {"?Insert:2", "?Change:2", "?Delete:2", "?Select", "?Close", "?Help"};
    procedures = {{1, "KOPA2:FRMUTJCDJ"}};
    addList({.list = "?Browse:1",
             .table = "UTJ",
             .select = "?Select",
             .insert = "?Insert:2",
             .change = "?Change:2",
             .remove = "?Delete:2",
             .sortTabs = "?CurrentTab",
             .orders = {{"UTJ:UTJLLAVE2", {{.field = "UTJ:CAJA", .parent = "CDJ"}}, {LocatorKind::Step, "", "UTJ:USUARIO"}}}},
            std::make_unique<DescribedList>(std::vector<Description>{
                {"USJ", "USJ:USJLLAVE", {{"USJ:USUARIO", "UTJ:USUARIO"}}},
                {"TUJ", "TUJ:TUJLLAVE", {{"TUJ:TURNO", "UTJ:TURNO"}}}}));
  }
};

}  // namespace

void BrwUTJ_(const Args& args) { runProcedure<BrwUTJ>(args); }

}  // namespace kopa2
