#pragma once
// Window definitions of the module, and small builders that keep each definition declarative.
#include <kopa/rt/window_def.h>

#include <initializer_list>
#include <string>

namespace kopa2 {

void registerWindows();  // every KOPA20NN definition

namespace wd {
using kopa::ColumnDef;
using kopa::ControlDef;
using kopa::ControlKind;
using kopa::WindowDef;

// Builders of the usual controls; `parent` is the containing tab, group or sheet.
ControlDef sheet(std::string name, std::string parent = "");
ControlDef tab(std::string name, std::string caption, std::string parent);
ControlDef group(std::string name, std::string caption, std::string parent = "");
ControlDef prompt(std::string name, std::string text, std::string parent = "");
ControlDef entry(std::string name, std::string use, std::string picture, std::string tip = "",
                 unsigned attrs = 0, std::string parent = "");
ControlDef spin(std::string name, std::string use, std::string picture, std::string tip = "",
                unsigned attrs = 0, std::string parent = "");
ControlDef text(std::string name, std::string literal, std::string parent = "");
ControlDef show(std::string name, std::string use, std::string picture, std::string parent = "");
ControlDef button(std::string name, std::string caption, std::string tip = "", std::string parent = "",
                  unsigned attrs = 0);
ControlDef check(std::string name, std::string caption, std::string use, std::string tip = "",
                 std::string parent = "", std::string trueValue = "1", std::string falseValue = "0");
ControlDef dropList(std::string name, std::string use, std::string items, std::string tip = "",
                    std::string parent = "", std::string picture = "");
ControlDef combo(std::string name, std::string use, std::string items, std::string picture,
                 std::string tip = "", std::string parent = "");
ControlDef option(std::string name, std::string caption, std::string use, std::string parent = "");
ControlDef radio(std::string name, std::string caption, std::string option, std::string value = "");
ControlDef textBox(std::string name, std::string use, std::string picture, std::string tip = "",
                   std::string parent = "");
ControlDef list(std::string name, std::vector<ColumnDef> columns, std::string parent = "");
ColumnDef column(std::string header, std::string use, std::string picture, int width = 0,
                 bool right = false, std::string group = "");
ColumnDef carried(std::string use);  // a hidden column: carried in the row, not shown

// Places controls with another one on screen (their `with`): a prompt with the entry it labels
// where its name does not say so, a list's caption and buttons with the list, a button beside a
// field.
void placeWith(WindowDef& w, const std::string& owner, std::initializer_list<std::string> names);

// The usual form buttons "&Aceptar", "Cancelar", "A&yuda".
void okCancelHelp(WindowDef& w, std::string helpCaption = "A&yuda");
}  // namespace wd

}  // namespace kopa2
