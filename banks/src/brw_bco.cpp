// Kopa2:BrwBCO: the banks with the branches of the highlighted bank and the accounts of the
// highlighted branch, each list with its own update form; the highlighted bank's reconciliation
// equivalences and ACH codes open from two buttons. In select mode it picks a bank account.
#include "bank_lists.h"
#include "procedures.h"

#include <kopa2/direct_call.h>

namespace kopa2 {

using namespace kopa;

namespace {

ListSetup withButtons(ListSetup list, std::string insert, std::string change, std::string remove) {
  list.insert = std::move(insert);
  list.change = std::move(change);
  list.remove = std::move(remove);
  return list;
}

class BrwBCO : public BrowseWindow {
public:
  BrwBCO() : BrowseWindow("Kopa2:BrwBCO", "KOPA2011") {
    // The lists reach branches and accounts through their own relation managers.
    tables = {{"BCO", false}};
    rightsControls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?BCO:BANCO",
                      "?Close",    "?Help",     "?Button13", "?Button14", "?Insert",
                      "?Change",   "?Delete",   "?Insert:2", "?Change:2", "?Delete:2"};
    procedures = {{1, "KOPA2:FRMBCO"}, {2, "KOPA2:FRMBCU"}, {3, "KOPA2:FRMBCT"}};
    addList(withButtons(BankList(), "?Insert:3", "?Change:3", "?Delete:3"));
    addList(withButtons(BranchList(), "?Insert", "?Change", "?Delete"));
    addList(withButtons(AccountList(), "?Insert:2", "?Change:2", "?Delete:2"));
    // The equivalences and the ACH codes hang off the current bank: none, nothing to open.
    rowButtons = {{"?Button13", "?Browse:1"}, {"?Button14", "?Browse:1"}};
  }

  int TakeAccepted() override {
    int rc = BrowseWindow::TakeAccepted();
    int c = accepted();
    if (!c || rc == StepStop || closing()) return rc;
    // The called list reads the bank from the BCO buffer, which holds the highlighted bank. The
    // request is left as the frame cleared it: the list runs as a plain browse, also while this
    // window is a picker.
    if (c == ctl("?Button13")) CallDirectly(*this, "KOPA2:BRWCPBC");
    else if (c == ctl("?Button14")) CallDirectly(*this, "KOPA2:BRWBCOA");
    return rc;
  }
};

}  // namespace

void BrwBCO_(const Args& args) { runProcedure<BrwBCO>(args); }

}  // namespace kopa2
