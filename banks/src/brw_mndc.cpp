// Kopa2:BrwMNDC: the exchange rates of every currency, by date (first tab) or by origin currency.
#include "procedures.h"

#include <kopa2/browse_list.h>

namespace kopa2 {

namespace {

class BrwMNDC : public BrowseWindow {
public:
  BrwMNDC() : BrowseWindow("Kopa2:BrwMNDC", "KOPA2022") {
    tables = {{"MND", true}};
    rightsControls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Close", "?Help"};
    procedures = {{1, "KOPA2:FRMMNDC"}};
    ListSetup rates = BrowseList("MNDC", {{"MNDC:MNDCLLAVE1", {}, {LocatorKind::Step, "", "MNDC:ORIGEN"}},
                                          {"MNDC:MNDCLLAVE", {}, {LocatorKind::Step, "", "MNDC:FECHA"}}});
    rates.toolbar = true;
    addList(std::move(rates));
  }
};

}  // namespace

void BrwMNDC_(const Args& args) { runProcedure<BrwMNDC>(args); }

}  // namespace kopa2
