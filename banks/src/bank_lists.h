#pragma once
// The three linked lists of the bank hierarchy, as the banks browse and the bank list show
// them: the banks in code order, the branches of the highlighted bank and the accounts of the
// highlighted branch. A child list follows its parent's highlighted row through the data
// module's relations, and a new child row takes its parent's key from there.
#include <kopa2/browse_window.h>

namespace kopa2 {

// "?Browse:1" with the entry locator "?BCO:BANCO" and the select button "?Select:2", shown only
// when the window was called to select.
ListSetup BankList();
// "?List": the branches of the bank in the BCO buffer.
ListSetup BranchList();
// "?List:2": the accounts of the branch in the BCU buffer.
ListSetup AccountList();

}  // namespace kopa2
