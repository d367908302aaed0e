/*
 * The window gets a close control answering CancelledResponse; a beginInit result other than
 * StepGoOn ends Init before tables open.
 */
#include <kopa2/query_window.h>

#include <kopa/cl/errors.h>

namespace kopa2 {

using namespace kopa;

QueryWindow::QueryWindow(std::string name, std::string windowId)
    : ProcedureWindow(std::move(name), std::move(windowId)) {}

int QueryWindow::Init() {
  if (int rc = beginInit(1); rc != StepGoOn) return rc;
  AddCloseControl(ctl("?Close"), CancelledResponse);
  openTables();
  return endInit();
}

}  // namespace kopa2
