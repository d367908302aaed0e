// Kopa2:BrwUSJ: the cashiers by code, after the security module's new users were taken over;
// also the cashier picker of the assignment forms.
#include "cashier_sync.h"
#include "procedures.h"

#include <kopa2/browse_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

class BrwUSJ : public BrowseWindow {
public:
  BrwUSJ() : BrowseWindow("Kopa2:BrwUSJ", "KOPA2033") {
    tables = {{"TCJ", true}, {"USJ", false}};
    rightsControls = {"?Insert:2", "?Change:2", "?Delete:2", "?Select", "?Close", "?Help"};
    procedures = {{1, "KOPA2:FRMUSJ"}};
    addList({.list = "?Browse:1",
             .table = "USJ",
             .select = "?Select",
             .insert = "?Insert:2",
             .change = "?Change:2",
             .remove = "?Delete:2",
             .sortTabs = "?CurrentTab",
             .orders = {{"USJ:USJLLAVE", {}, {LocatorKind::Step, "", "USJ:USUARIO"}}}});
  }

protected:
  void openingSteps() override { SyncCashiersFromSecurity(*this); }
};

}  // namespace

void BrwUSJ_(const Args& args) { runProcedure<BrwUSJ>(args); }

}  // namespace kopa2
