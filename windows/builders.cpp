/*
 * Turns short calls into filled control and column definitions, so that a window can be written as
 * a list. Control builders go through make, directly or by way of a sibling builder, then fill in
 * what their kind needs and leave other fields at their defaults. Controls refer to each other by
 * name, and a parent name is stored without a check. Only placeWith looks names up, so it has to
 * run once the controls are in the window.
 */
#include <kopa2/windows.h>

#include <cassert>

namespace kopa2::wd {

using namespace kopa;

namespace {
// Strings come in by value and are moved on, so a temporary passed by a window definition reaches
// the control without another copy.
ControlDef make(std::string name, ControlKind kind, std::string text = "", std::string parent = "") {
  ControlDef c;
  c.name = std::move(name);
  c.kind = kind;
  c.text = std::move(text);
  c.parent = std::move(parent);
  return c;
}
}  // namespace

ControlDef sheet(std::string name, std::string parent) { return make(std::move(name), ControlKind::Sheet, "", std::move(parent)); }

ControlDef tab(std::string name, std::string caption, std::string parent) {
  return make(std::move(name), ControlKind::Tab, std::move(caption), std::move(parent));
}

ControlDef group(std::string name, std::string caption, std::string parent) {
  return make(std::move(name), ControlKind::Group, std::move(caption), std::move(parent));
}

ControlDef prompt(std::string name, std::string text, std::string parent) {
  return make(std::move(name), ControlKind::Prompt, std::move(text), std::move(parent));
}

ControlDef entry(std::string name, std::string use, std::string picture, std::string tip, unsigned attrs,
                 std::string parent) {
  ControlDef c = make(std::move(name), ControlKind::Entry, "", std::move(parent));
  c.use = std::move(use);
  c.picture = std::move(picture);
  c.tip = std::move(tip);
  c.attrs = attrs;
  return c;
}

ControlDef spin(std::string name, std::string use, std::string picture, std::string tip, unsigned attrs,
                std::string parent) {
  // Filled as an entry first, so a field added to entry reaches spin too; only the kind differs.
  ControlDef c = entry(std::move(name), std::move(use), std::move(picture), std::move(tip), attrs, std::move(parent));
  c.kind = ControlKind::Spin;
  return c;
}

// Shares the Display kind with show: here the words sit in text and use stays unset, while show
// sets use and picture and leaves text empty.
ControlDef text(std::string name, std::string literal, std::string parent) {
  return make(std::move(name), ControlKind::Display, std::move(literal), std::move(parent));
}

ControlDef show(std::string name, std::string use, std::string picture, std::string parent) {
  ControlDef c = make(std::move(name), ControlKind::Display, "", std::move(parent));
  c.use = std::move(use);
  c.picture = std::move(picture);
  return c;
}

ControlDef button(std::string name, std::string caption, std::string tip, std::string parent, unsigned attrs) {
  ControlDef c = make(std::move(name), ControlKind::Button, std::move(caption), std::move(parent));
  c.tip = std::move(tip);
  c.attrs = attrs;
  return c;
}

ControlDef check(std::string name, std::string caption, std::string use, std::string tip, std::string parent,
                 std::string trueValue, std::string falseValue) {
  ControlDef c = make(std::move(name), ControlKind::Check, std::move(caption), std::move(parent));
  c.use = std::move(use);
  c.tip = std::move(tip);
  c.trueValue = std::move(trueValue);
  c.falseValue = std::move(falseValue);
  return c;
}

ControlDef dropList(std::string name, std::string use, std::string items, std::string tip, std::string parent,
                    std::string picture) {
  ControlDef c = make(std::move(name), ControlKind::DropList, "", std::move(parent));
  c.use = std::move(use);
  // The item string is stored as given, without being split or checked.
  c.from = std::move(items);
  c.tip = std::move(tip);
  c.picture = std::move(picture);
  return c;
}

ControlDef combo(std::string name, std::string use, std::string items, std::string picture, std::string tip,
                 std::string parent) {
  // The picture comes fourth here but last in dropList; since all are strings, the compiler would
  // not notice a swapped order.
  ControlDef c = dropList(std::move(name), std::move(use), std::move(items), std::move(tip), std::move(parent),
                          std::move(picture));
  c.kind = ControlKind::Combo;
  return c;
}

ControlDef option(std::string name, std::string caption, std::string use, std::string parent) {
  ControlDef c = make(std::move(name), ControlKind::Option, std::move(caption), std::move(parent));
  c.use = std::move(use);
  return c;
}

ControlDef radio(std::string name, std::string caption, std::string optionName, std::string value) {
  // The option's name becomes the parent, which is what ties a radio to its group.
  ControlDef c = make(std::move(name), ControlKind::Radio, std::move(caption), std::move(optionName));
  c.from = std::move(value);
  return c;
}

ControlDef textBox(std::string name, std::string use, std::string picture, std::string tip, std::string parent) {
  ControlDef c = entry(std::move(name), std::move(use), std::move(picture), std::move(tip), 0, std::move(parent));
  c.kind = ControlKind::TextBox;
  return c;
}

ControlDef list(std::string name, std::vector<ColumnDef> columns, std::string parent) {
  ControlDef c = make(std::move(name), ControlKind::List, "", std::move(parent));
  c.columns = std::move(columns);
  return c;
}

ColumnDef column(std::string header, std::string use, std::string picture, int width, bool right,
                 std::string group) {
  ColumnDef col;
  col.header = std::move(header);
  col.use = std::move(use);
  col.picture = std::move(picture);
  // Zero, the default, means 40: an omitted width gives 40, while 28 stays 28. A hidden column
  // therefore cannot be made here.
  col.width = width ? width : 40;
  col.right = right;
  col.group = std::move(group);
  return col;
}

ColumnDef carried(std::string use) {
  ColumnDef col;
  col.use = std::move(use);
  // Set directly, because column would turn the zero into 40.
  col.width = 0;
  return col;
}

// Writes the owner's name, not its position, into each listed control, so controls appended later
// do not disturb the link. The owner and the listed names must already be in w.
void placeWith(WindowDef& w, const std::string& owner, std::initializer_list<std::string> names) {
  assert(controlNumber(w, owner) && "placed with a control the window lacks");
  for (const std::string& name : names) {
    int n = controlNumber(w, name);
    assert(n && "the window lacks the control to place");
    // Control numbers start at 1, with 0 for a name not found, so control 3 is controls[2].
    w.controls[static_cast<size_t>(n - 1)].with = owner;
  }
}

// Appends at the end of the window, so the place of the call decides where the buttons fall in the
// control order.
void okCancelHelp(WindowDef& w, std::string helpCaption) {
  // The two empty strings fill tip and parent, so that AttrDefault lands in attrs.
  w.controls.push_back(button("?OK", "&Aceptar", "", "", AttrDefault));
  w.controls.push_back(button("?Cancel", "Cancelar"));
  w.controls.push_back(button("?Help", std::move(helpCaption)));
}

}  // namespace kopa2::wd
