#pragma once
// A view of one table with its sort orders: each order has its key (or the table's natural
// order), its ranges and its locator. The view reads a page at a time; see kopa/data/view.h.
#include <kopa/data/view.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kopa {

class LocatorClass;

class ViewManager {
public:
  ViewManager();
  virtual ~ViewManager();

  void Init(const TableDecl& table);
  bool initialised() const { return view_ != nullptr; }
  const TableDecl& table() const;
  View& view();
  Record& tableBuffer() const;  // the calling thread's buffer of the table

  // Sort orders, in the order the tabs use them; `key` may be null or "" (natural order).
  int AddSortOrder(const KeyDecl* key = nullptr);
  int AddSortOrder(std::string_view keyName);
  // Ranges of the last added order. A value source is read each time a page is read.
  void AddRange(std::string_view field, std::function<std::string()> value);
  void AddRange(std::string_view field, const Value& value);  // a local or a buffer field
  // Rows linked to the parent row in the parent table's buffer (a child list under its parent),
  // through the relation the data module declares between the two tables.
  void AddRange(std::string_view childField, std::string_view parentTable);
  // The locator of the last added order (not owned).
  void AddLocator(LocatorClass& locator);

  int orders() const { return static_cast<int>(orders_.size()); }
  int order() const { return current_; }  // 1-based; 0 before the first SetSort
  const KeyDecl* orderKey() const;        // of the current order; null: natural order
  LocatorClass* locator() const;          // of the current order
  std::vector<LocatorClass*> locators() const;  // of every order

  // Applies sort order `order`; 1 when the view changed (another order, or forced), else 0.
  virtual int SetSort(int order, bool force);

  // The view's SQL filter: refused conditions leave the view as it was.
  DataStatus SetFilter(const std::string& condition);
  const std::string& filter() const;
  // A list that must show no rows at all (a filter the database refused must not leave the rows
  // it was to narrow on screen): nothing is read while it is on.
  void SetNoRows(bool on) { noRows_ = on; }
  bool noRows() const { return noRows_; }

  // The range fields of the current order with their values now.
  std::vector<std::pair<int, std::string>> rangeValues() const;

protected:
  struct Range {
    int field;
    std::function<std::string()> value;
    bool exact = false;  // a parent row's stored key, compared to the last blank
  };
  struct SortOrder {
    const KeyDecl* key = nullptr;
    std::vector<Range> ranges;
    LocatorClass* locator = nullptr;
  };
  const SortOrder* current() const;

private:
  SortOrder& lastOrder();
  void applyOrder();

  const TableDecl* table_ = nullptr;
  std::unique_ptr<View> view_;
  std::vector<SortOrder> orders_;
  int current_ = 0;
  bool noRows_ = false;
};

}  // namespace kopa
