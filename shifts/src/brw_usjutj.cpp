// Kopa2:BrwUSJUTJ: the cashiers, after the security module's new users were taken over, by code
// or by name, with the register shifts the highlighted cashier works and each shift's name and
// hours.
#include "cashier_sync.h"
#include "procedures.h"

#include <kopa2/browse_list.h>
#include <kopa2/described_list.h>

namespace kopa2 {

using namespace kopa;

namespace {

class BrwUSJUTJ : public BrowseWindow {
public:
  BrwUSJUTJ() : BrowseWindow("Kopa2:BrwUSJUTJ", "KOPA2051") {
    tables = {{"TCJ", true}, {"USJ", false}, {"UTJ", false}, {"TUJ", false}};
    rightsControls = {"?Insert:2",     "?Change:2", "?Delete:2", "?Select", "?USJ:USUARIO", "?USJ:NOMBRE",
                      "?Insert",       "?Change",   "?Delete",   "?Close",  "?Help"};
    procedures = {{1, "KOPA2:FRMUSJ"}, {2, "KOPA2:FRMUTJTCJ"}};
    // The second tab lists by name, the first by code.
    addList({.list = "?Browse:1",
             .table = "USJ",
             .select = "?Select",
             .insert = "?Insert:2",
             .change = "?Change:2",
             .remove = "?Delete:2",
             .sortTabs = "?CurrentTab",
             .orders = {{"USJ:USJLLAVE2", {}, {LocatorKind::Entry, "?USJ:NOMBRE", "USJ:NOMBRE"}},
                        {"USJ:USJLLAVE", {}, {LocatorKind::Entry, "?USJ:USUARIO", "USJ:USUARIO"}}}});
    addList(LowerList("UTJ", "UTJ:UTJLLAVE", "UTJ:USUARIO", "USJ", "UTJ:USUARIO"),
            std::make_unique<DescribedList>(Description{"TUJ", "TUJ:TUJLLAVE", {{"TUJ:TURNO", "UTJ:TURNO"}}}));
  }

protected:
  void openingSteps() override { SyncCashiersFromSecurity(*this); }
};

}  // namespace

void BrwUSJUTJ_(const Args& args) { runProcedure<BrwUSJUTJ>(args); }

}  // namespace kopa2
