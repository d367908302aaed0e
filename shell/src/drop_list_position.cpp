/*
 * Finds the item of a drop list whose code matches what the bound field holds. ShowStoredItems
 * uses the match to move the shown choice, and TakeShownCodes writes the matched item's code back
 * into the field. Both go through itemOf, count items from 1 and leave a list alone when the
 * answer is kNone.
 */
#include <kopa2/drop_list_position.h>

#include <cassert>

namespace kopa2 {

using namespace kopa;

namespace {

struct ListAndField {
  std::vector<ListItem> items;
  Value* field;
};

ListAndField listOf(ProcedureWindow& form, const std::string& control) {
  Control& c = form.win().control(form.ctl(control));
  assert(c.kind() == ControlKind::DropList && c.variable && "a drop list bound to its field");
  return {parseItems(c.from), c.variable};
}

// The code an item stores in the field: cut to the field as the window stores it.
std::string storedCode(const ListItem& item, const Value& field) {
  // A scratch value with the field's traits does the cutting: in a text field of three characters
  // the item code ABCD is compared as ABC.
  Value probe(field.traits());
  probe = item.code;
  return probe.clipped();
}

int itemOf(const ListAndField& l, const DropListPosition& list) {
  auto same = [&](const std::string& a, const std::string& b) { return list.anyCase ? upper(a) == upper(b) : a == b; };
  const std::string stored = l.field->clipped();
  for (size_t i = 0; i < l.items.size(); ++i)
    if (same(storedCode(l.items[i], *l.field), stored)) return static_cast<int>(i + 1);
  // Nothing matched: kLast becomes the item count, 4 in a list of four, and other settings are
  // returned as they are.
  return list.otherwise == DropListPosition::kLast ? static_cast<int>(l.items.size()) : list.otherwise;
}

}  // namespace

int StoredCodeItem(ProcedureWindow& form, const DropListPosition& list) {
  return itemOf(listOf(form, list.control), list);
}

void ShowStoredItems(ProcedureWindow& form, const std::vector<DropListPosition>& lists) {
  for (const DropListPosition& list : lists) {
    int item = StoredCodeItem(form, list);
    if (item != DropListPosition::kNone) form.win().showChoice(form.ctl(list.control), item);
  }
}

void TakeShownCodes(ProcedureWindow& form, const std::vector<DropListPosition>& lists) {
  for (const DropListPosition& list : lists) {
    const ListAndField l = listOf(form, list.control);
    int item = itemOf(l, list);
    if (item == DropListPosition::kNone) continue;
    *l.field = storedCode(l.items[static_cast<size_t>(item - 1)], *l.field);
  }
}

}  // namespace kopa2
