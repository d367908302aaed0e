// Kopa2:BrwTRD: the company's deferral transactions with the template lines of the highlighted
// transaction below them.
#include "procedures.h"

#include <kopa2/browse_list.h>

namespace kopa2 {

using namespace kopa;

namespace {

// The lower list follows the upper one through the TRD buffer. The line form also takes the
// transaction of a new line from that buffer, so the highlighted transaction has to be there when
// a line is inserted.
class BrwTRD : public BrowseWindow {
public:
  BrwTRD() : BrowseWindow("Kopa2:BrwTRD", "KOPA2058") {
    tables = {{"TRD", true}};
    rightsControls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?TRD:TRANSACCION", "?TRD:DESCRIPCION",
                      "?TRD:POLCONTABLE", "?Close", "?Help", "?Insert", "?Change", "?Delete"};
    // Procedure 1 is the form for the transactions and 2 the form for their template lines.
    procedures = {{1, "KOPA2:FRMTRD"}, {2, "KOPA2:FRMTRDI"}};

    // The same company range goes into all three orders, so changing the sort never widens the
    // list to other companies.
    ListRange company{.field = "TRD:COMPANIA", .value = "GLO:CIAUSR"};
    addList(BrowseList("TRD", {{"TRD:TRDLLAVE1", {company}, {LocatorKind::Entry, "?TRD:DESCRIPCION", "TRD:DESCRIPCION"}},
                               {"TRD:TRDLLAVE2", {company}, {LocatorKind::Entry, "?TRD:POLCONTABLE", "TRD:POLCONTABLE"}},
                               {"TRD:TRDLLAVE", {company}, {LocatorKind::Entry, "?TRD:TRANSACCION", "TRD:TRANSACCION"}}}));
    // Lines are limited to the transaction in the parent TRD and ordered by concept; the step
    // locator has no entry control.
    addList({.list = "?List",
             .table = "TRDI",
             .insert = "?Insert",
             .change = "?Change",
             .remove = "?Delete",
             .orders = {{"TRDI:TRDILLAVE",
                         {{.field = "TRDI:TRANSACCION", .parent = "TRD"}},
                         {LocatorKind::Step, "", "TRDI:CPTODFR"}}},
             .toolbar = true});
  }
};

}  // namespace

void BrwTRD_(const Args& args) { runProcedure<BrwTRD>(args); }

}  // namespace kopa2
