#pragma once
// The attachments of the invoice in the FCT buffer, by number, as their list and their
// selection list read them.
#include <kopa2/browse_window.h>

namespace kopa2 {

inline ListSetup AttachmentsOfTheInvoice() {
  return {.list = "?BROWSE:1",
          .table = "FCTA",
          .select = "?Select:2",
          .hideSelect = true,
          .sortTabs = "?CURRENTTAB",
          .orders = {{"FCTA:FCTALLAVE", {{.field = "FCTA:CNSFCT", .parent = "FCT"}}, {LocatorKind::Step, "", "FCTA:CNS"}}}};
}

}  // namespace kopa2
