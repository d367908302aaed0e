/*
 * Describes the browse of TCJ rows as plain data: a single order, TCJ:TCJLLAVE1, tied through
 * TCJ:CAJA to its CDJ parent, with the TUJ row whose TUJ:TURNO equals each row's TCJ:TURNO.
 */
#include "register_shift_list.h"

namespace kopa2 {

ListSetup RegisterShiftList() {
  return {.list = "?Browse:1",
          .table = "TCJ",
          .select = "?Select",
          .insert = "?Insert:2",
          .change = "?Change:2",
          .remove = "?Delete:2",
          .sortTabs = "?CurrentTab",
          .orders = {{"TCJ:TCJLLAVE1",
                      {{.field = "TCJ:CAJA", .parent = "CDJ"}},
                      {LocatorKind::Entry, "?TCJ:TURNO", "TCJ:TURNO"}}}};
}

std::unique_ptr<DescribedList> RegisterShiftRows() {
  return std::make_unique<DescribedList>(Description{"TUJ", "TUJ:TUJLLAVE", {{"TUJ:TURNO", "TCJ:TURNO"}}});
}

}  // namespace kopa2
