#include "register_list.h"

#include <kopa2/described_list.h>

namespace kopa2 {

ListSetup RegisterList() {
  ListSetup s;
  s.list = "?BROWSE:1";
  s.table = "CDJ";
  s.select = "?Select";
  s.sortTabs = "?CURRENTTAB";
  // The first tab, and any tab but the other two, lists by code (the class library gives the
  // first tab the last order).
  s.orders = {{"CDJ:CDJLLAVE1", {}, {LocatorKind::Entry, "?CDJ:DESCRIPCION", "CDJ:DESCRIPCION"}},
              {"CDJ:CDJLLAVE2", {}, {LocatorKind::Entry, "?CDJ:IDCCJ", "CDJ:IDCCJ"}},
              {"CDJ:CDJLLAVE", {}, {LocatorKind::Entry, "?CDJ:CAJA", "CDJ:CAJA"}}};
  return s;
}

std::unique_ptr<kopa::BrowseClass> RegistersWithTheirCentre() {
  return std::make_unique<DescribedList>(Description{"CCJ", "CCJ:CCJLLAVE", {{"CCJ:IDCCJ", "CDJ:IDCCJ"}}});
}

}  // namespace kopa2
