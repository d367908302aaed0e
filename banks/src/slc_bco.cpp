// Kopa2:SlcBCO: picks a bank account through the banks, the branches of the highlighted bank
// and the accounts of the highlighted branch; it maintains nothing. The caller reads the chosen
// account, with its bank and branch, from the BCT buffer.
#include "bank_lists.h"
#include "procedures.h"

namespace kopa2 {

namespace {

class SlcBCO : public BrowseWindow {
public:
  SlcBCO() : BrowseWindow("Kopa2:SlcBCO", "KOPA2055") {
    selectionList = true;
    // The lists reach branches and accounts through their own relation managers.
    tables = {{"BCO", false}};
    rightsControls = {"?Select:2", "?BCO:BANCO", "?Close", "?Help"};
    addList(BankList());
    addList(BranchList());
    addList(AccountList());
  }
};

}  // namespace

void SlcBCO_(const Args& args) { runProcedure<SlcBCO>(args); }

}  // namespace kopa2
