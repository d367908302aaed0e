// Kopa2:SlcA_BCO: picks a bank through the alias buffer A_BCO, so that the bank buffer keeps
// the bank its caller works on. Every bank is listed, that one included.
#include "procedures.h"

#include <kopa2/browse_window.h>

namespace kopa2 {

namespace {

class SlcA_BCO : public BrowseWindow {
public:
  SlcA_BCO() : BrowseWindow("Kopa2:SlcA_BCO", "KOPA2088") {
    selectionList = true;
    tables = {{"A_BCO", false}};
    rightsControls = {"?Close", "?Help", "?A_BCO:BANCO", "?Select"};
    addList({.list = "?Browse:1",
             .table = "A_BCO",
             .select = "?Select",
             .sortTabs = "?CurrentTab",
             .orders = {{"A_BCO:BCOLLAVE", {}, {LocatorKind::Entry, "?A_BCO:BANCO", "A_BCO:BANCO"}}}});
  }
};

}  // namespace

void SlcA_BCO_(const Args& args) { runProcedure<SlcA_BCO>(args); }

}  // namespace kopa2
