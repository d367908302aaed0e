/*
 * Builds the ListSetup records that a BrowseWindow is given through addList, for a window's main
 * list or for a list below it. Controls are held by name here and turned into numbers when the
 * window's Init runs.
 */
#include <kopa2/browse_list.h>

namespace kopa2 {

ListSetup BrowseList(std::string table, std::vector<ListOrder> orders) {
  ListSetup s;
  s.list = "?Browse:1";
  s.table = std::move(table);
  s.select = "?Select:2";
  s.hideSelect = true;
  s.insert = "?Insert:3";
  s.change = "?Change:3";
  s.remove = "?Delete:3";
  s.sortTabs = "?CurrentTab";
  s.orders = std::move(orders);
  return s;
}

ListSetup LowerList(std::string table, std::string key, std::string link, std::string parent, std::string stepField) {
  ListSetup s;
  s.list = "?List";
  s.table = std::move(table);
  s.insert = "?Insert";
  s.change = "?Change";
  s.remove = "?Delete";
  s.orders = {{std::move(key), {{.field = std::move(link), .parent = std::move(parent)}},
               {LocatorKind::Step, "", std::move(stepField)}}};
  return s;
}

}  // namespace kopa2
