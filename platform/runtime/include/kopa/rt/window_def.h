#pragma once
// Window definitions: one per window, declarative, in windows/KOPA20NN.cpp. Controls are listed
// in window order; their number is their position from 1.
#include <string>
#include <string_view>
#include <vector>

namespace kopa {

enum class ControlKind {
  Entry,     // edits its variable through its picture
  TextBox,   // several lines of text
  Display,   // shows a variable or a literal, never edits
  Prompt,    // label of an entry
  Button,
  Check,     // check box: stores its true or false value
  DropList,  // items "text|#code|text|#code" or "a|b|c"
  Combo,     // drop list whose text may be typed; stores the text
  Option,    // radio group: stores the first letter of the chosen radio (or its value)
  Radio,     // one choice of an option group (child of the Option)
  Spin,      // numeric entry with arrows
  List,      // rows of a browse or a queue; `format` gives its columns
  Sheet,     // holds tabs; its selection is the current tab (1-based)
  Tab,       // child of a sheet
  Group,     // container with a caption
};

enum ControlAttr : unsigned {
  AttrNone = 0,
  AttrRequired = 1 << 0,
  AttrReadOnly = 1 << 1,
  AttrUpper = 1 << 2,
  AttrCaps = 1 << 3,     // first letter of each word in capitals
  AttrPassword = 1 << 4,
  AttrHidden = 1 << 5,
  AttrDisabled = 1 << 6,
  AttrRight = 1 << 7,    // right-aligned
  AttrDefault = 1 << 8,  // default button (Enter)
};

// One column of a list.
struct ColumnDef {
  std::string header{};   // "Transacción"
  std::string use{};      // the row-queue field it shows ("TRF:TRANSACCION")
  std::string picture{};  // "@s16"
  int width = 0;          // 0: hidden column
  bool right = false;
  std::string group{};  // header group ("Montos")
};

struct ControlDef {
  std::string name{};  // "?TRF:TRANSACCION", "?OK", "?Browse:1"
  ControlKind kind = ControlKind::Entry;
  std::string text{};     // caption of prompts, buttons, tabs, groups, check boxes; display literal
  std::string use{};      // bound variable: a record field ("TRF:PLAZO") or a local ("LOC:COMPANIA")
  std::string picture{};  // "@s16", "@n5"
  std::string tip{};      // tooltip
  unsigned attrs = AttrNone;
  std::string parent{};  // name of the containing sheet, tab, group or option ("" at top level)
  std::string from{};   // drop list and combo items; a radio's stored value when not its letter
  std::string trueValue = "1", falseValue = "0";  // check boxes
  std::vector<ColumnDef> columns{};  // lists
  int x = 0, y = 0, w = 0, h = 0;  // geometry in dialog units (0: the display lays it out)
  // Where a display that lays the window out places this control: with the named one. A prompt
  // or text labels that control; a button or text named with a list is that list's caption or
  // button; a button with a field stands beside it. "" for a prompt: the entry its name names.
  std::string with = "";
};

struct WindowDef {
  std::string id{};     // "KOPA2001"
  std::string title{};  // "Registro de Transacciones Financieras"
  int x = 0, y = 0, w = 0, h = 0;
  bool resizable = false;
  std::vector<ControlDef> controls{};
};

// Control numbers (from 1) of a definition by name, in any case; 0 when it has none.
int controlNumber(const WindowDef& def, std::string_view name);

// The control a prompt or text labels: the one its `with` names, else, for a prompt, the one its
// name names ("?X:Prompt" labels "?X", in any case); 0 when it labels none. Never merely the
// control that follows it in the definition.
int labelledControl(const WindowDef& def, int number);

// Definitions by identifier; windows/ registers them all.
const WindowDef& windowDefinition(const std::string& id);  // asserts that it exists
const WindowDef* findWindowDefinition(const std::string& id);
void registerWindowDefinition(WindowDef def);
std::vector<std::string> windowDefinitionIds();

}  // namespace kopa
