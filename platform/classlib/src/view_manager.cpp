/*
 * Holds the sort orders in which one table can be listed, each with its key, ranges and locator,
 * and sets the chosen one on a View. Init comes first. Ranges and locators attach to the order
 * added last, so one order is described in full before the next is added. SetSort then picks an
 * order by its number, counted from 1, and applyOrder hands its key and ranges to the View.
 */
#include <kopa/cl/view_manager.h>

#include <kopa/data/record.h>
#include <kopa/rt/programmer_error.h>

#include <cassert>

namespace kopa {

ViewManager::ViewManager() = default;
ViewManager::~ViewManager() = default;

void ViewManager::Init(const TableDecl& table) {
  table_ = &table;
  view_ = std::make_unique<View>(table);
  // No order is current after Init, so the first SetSort applies its order even without `force`.
  orders_.clear();
  current_ = 0;
}

const TableDecl& ViewManager::table() const {
  assert(table_ && "the view manager was not initialised");
  return *table_;
}

View& ViewManager::view() {
  assert(view_ && "the view manager was not initialised");
  return *view_;
}

Record& ViewManager::tableBuffer() const { return kopa::buffer(table().code); }

int ViewManager::AddSortOrder(const KeyDecl* key) {
  orders_.push_back({key, {}, nullptr});
  return orders();
}

int ViewManager::AddSortOrder(std::string_view keyName) {
  if (keyName.empty()) return AddSortOrder(nullptr);
  const KeyDecl* key = table().key(keyName);
  // The natural order instead.
  if (!key) programmerError("la tabla " + table().code + " no tiene la llave " + std::string(keyName));
  return AddSortOrder(key);
}

ViewManager::SortOrder& ViewManager::lastOrder() {
  // Ranges and locators given before any order belong to the natural order.
  if (orders_.empty()) AddSortOrder(nullptr);
  return orders_.back();
}

void ViewManager::AddRange(std::string_view field, std::function<std::string()> value) {
  int i = table().fieldIndex(field);
  if (i < 0) {
    programmerError("un rango sobre " + std::string(field) + ", que la tabla " + table().code + " no tiene");
    return;
  }
  lastOrder().ranges.push_back({i, std::move(value)});
}

// The range keeps a reference, not a copy: the text is read each time the range is evaluated, so
// `value` must live as long as the range is used.
void ViewManager::AddRange(std::string_view field, const Value& value) {
  AddRange(field, [&value] { return value.str(); });
}

// Ranges this table on the current row of a parent. The first relation declared between the two
// tables is used, with all its field pairs; `childField` counts only when there is none.
void ViewManager::AddRange(std::string_view childField, std::string_view parentTable) {
  const Catalog& catalog = Catalog::instance();
  const TableDecl& parent = catalog.table(parentTable);
  auto linkTo = [this, &parent](int parentIndex, int childIndex) {
    std::string code = parent.code;
    size_t p = static_cast<size_t>(parentIndex);
    // The parent row's key as stored: a row another program keyed "Y " shows its own children.
    lastOrder().ranges.push_back({childIndex, [code, p] { return kopa::buffer(code).storedText(p); }, true});
  };
  // Relations are looked up by SQL name, so an alias uses those of the table it stands for.
  for (const RelationDecl* r : catalog.childrenOf(parent.sqlName)) {
    if (!sameTextNoCase(r->child, table().sqlName)) continue;
    for (const auto& [parentField, childLink] : r->links) {
      // Drops the table code: "TRF:COMPANIA" becomes "COMPANIA". A name without a colon stays
      // whole, since npos + 1 is 0.
      int pi = parent.fieldIndex(parentField.substr(parentField.find(':') + 1));
      int ci = table().fieldIndex(childLink.substr(childLink.find(':') + 1));
      assert(pi >= 0 && ci >= 0);
      linkTo(pi, ci);
    }
    return;
  }
  // No declared relation: the child field is linked to the parent's field of the same name.
  std::string name(childField.substr(childField.find(':') + 1));
  int pi = parent.fieldIndex(name);
  int ci = table().fieldIndex(name);
  if (pi < 0 || ci < 0) {
    programmerError("ni relación ni campo " + name + " entre " + parent.code + " y " + table().code);
    return;
  }
  linkTo(pi, ci);
}

void ViewManager::AddLocator(LocatorClass& locator) { lastOrder().locator = &locator; }

const ViewManager::SortOrder* ViewManager::current() const {
  if (current_ < 1 || current_ > orders()) return nullptr;
  return &orders_[static_cast<size_t>(current_ - 1)];
}

const KeyDecl* ViewManager::orderKey() const {
  const SortOrder* o = current();
  return o ? o->key : nullptr;
}

LocatorClass* ViewManager::locator() const {
  const SortOrder* o = current();
  return o ? o->locator : nullptr;
}

std::vector<LocatorClass*> ViewManager::locators() const {
  std::vector<LocatorClass*> out;
  for (const auto& o : orders_)
    if (o.locator) out.push_back(o.locator);
  return out;
}

int ViewManager::SetSort(int order, bool force) {
  if (orders_.empty()) AddSortOrder(nullptr);
  // A number out of range, 0 included, means the last order: with 2 orders, 5 becomes 2.
  if (order < 1 || order > orders()) order = orders();
  if (order == current_ && !force) return 0;
  current_ = order;
  applyOrder();
  return 1;
}

void ViewManager::applyOrder() {
  const SortOrder* o = current();
  View& v = view();
  v.setOrder(o ? o->key : nullptr);
  // Ranges belong to one order, so those of the order left behind go before the new ones are
  // added.
  v.clearRanges();
  if (!o) return;
  for (const auto& r : o->ranges) v.addRange(r.field, r.value, r.exact);
}

DataStatus ViewManager::SetFilter(const std::string& condition) { return view().setFilter(condition); }

const std::string& ViewManager::filter() const {
  assert(view_);
  return view_->filter();
}

// The value functions run at each call, so the texts are those of this moment, not of when the
// order was set.
std::vector<std::pair<int, std::string>> ViewManager::rangeValues() const {
  std::vector<std::pair<int, std::string>> out;
  if (const SortOrder* o = current())
    for (const auto& r : o->ranges) out.emplace_back(r.field, r.value());
  return out;
}

}  // namespace kopa
