#include <kopa2/query_window.h>

#include <kopa/cl/errors.h>

namespace kopa2 {

using namespace kopa;

QueryWindow::QueryWindow(std::string name, std::string windowId)
    : ProcedureWindow(std::move(name), std::move(windowId)) {}

int QueryWindow::Init() {
  ModuleErrors().SetProcedureName(name());
  REQUEST = GLOBALREQUEST();
  if (int rc = WindowManager::Init(); rc != 0) return rc;
  FIRSTFIELD = 1;
  ERRORS = &ModuleErrors();
  GLOBALREQUEST() = 0;
  GLOBALRESPONSE() = 0;
  if (!checkProcedure()) return StepAbort;
  AddCloseControl(ctl("?Close"), CancelledResponse);
  openTables();
  Open();
  openingSteps();
  win().alert(AltF12);
  applyControlRights();
  win().alert(AltF11);
  restorePosition();
  SetAlerts();
  return StepGoOn;
}

}  // namespace kopa2
