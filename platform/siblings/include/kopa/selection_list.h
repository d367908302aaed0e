#pragma once
// The selection lists of the sibling modules: one generic list of a table (code and description
// columns, an entry locator on the code, a select button), configured per procedure by the
// table, its key and the ranges it reads from the caller's context when it opens.
#include <kopa/rt/window_def.h>

#include <string>
#include <vector>

namespace kopa::siblings {

struct ContextRange {
  enum class Source {
    Global,  // a GLO: global the caller set ("GLO:INDICE")
    Primed,  // the value the caller primed in the table's buffer (a class "C")
    Literal, // a fixed value
  };
  std::string field;  // "DTX:INDICE"
  Source source = Source::Global;
  std::string value;  // the global's name, or the literal
  bool whenSet = false;  // no range while the value is blank
};

struct SelectionListSetup {
  std::string exported;  // "KOPA0:BRWDTX"
  std::string name;      // "Kopa0:BrwDTX": the key for rights and errors
  std::string title;
  std::string module;    // "KOPA0"
  std::string table;
  std::string key;
  std::string code;         // the code column and the locator's field
  std::string description;  // the description column
  std::vector<ContextRange> ranges;
};

// The list's window, registered under the procedure's exported name.
WindowDef selectionListWindow(const SelectionListSetup& setup);
// The procedure: request 4 in, the chosen row in the table's buffer and response 1 out.
void runSelectionList(const SelectionListSetup& setup);

const std::vector<SelectionListSetup>& selectionLists();
void registerSelectionLists();

}  // namespace kopa::siblings
