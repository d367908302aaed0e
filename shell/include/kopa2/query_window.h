#pragma once
// The frame of query windows: a window that is neither a form nor a list of a table. It shows
// what it reads when it opens, updates nothing and hands no row back: no history, no update
// file, no OK control; "?Close" ends it with the cancelled response, as lists end.
#include <kopa2/procedure_window.h>

#include <string>

namespace kopa2 {

class QueryWindow : public ProcedureWindow {
public:
  QueryWindow(std::string name, std::string windowId);

  int Init() override;
};

}  // namespace kopa2
