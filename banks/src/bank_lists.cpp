/*
 * Describes three lists that hang together: banks, the branches of a bank and the accounts of a
 * branch. Each lower list names the table above as parent.
 */
#include "bank_lists.h"

namespace kopa2 {

ListSetup BankList() {
  return {.list = "?Browse:1",
          .table = "BCO",
          .select = "?Select:2",
          .hideSelect = true,
          .sortTabs = "?CurrentTab",
          .orders = {{"BCO:BCOLLAVE", {}, {LocatorKind::Entry, "?BCO:BANCO", "BCO:BANCO"}}}};
}

ListSetup BranchList() {
  // BCU:BANCO limits the rows to the current BCO bank, in BCU:BCULLAVE order.
  return {.list = "?List",
          .table = "BCU",
          .orders = {{"BCU:BCULLAVE", {{.field = "BCU:BANCO", .parent = "BCO"}}, {LocatorKind::Step, "", "BCU:SUCURSAL"}}}};
}

ListSetup AccountList() {
  // The branch-account relation links both the bank and the branch.
  return {.list = "?List:2",
          .table = "BCT",
          .orders = {{"BCT:BCTLLAVE", {{.field = "BCT:BANCO", .parent = "BCU"}}, {LocatorKind::Step, "", "BCT:CTA_BCO"}}}};
}

}  // namespace kopa2
