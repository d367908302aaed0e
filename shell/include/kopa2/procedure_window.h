#pragma once
// The frame every window procedure runs in: the procedure body, the request and response
// protocol, view mode, the access-rights checks, the window-position memory and the naming of
// the procedure towards the error manager. A procedure configures it and adds its own steps at
// the hook points.
#include <kopa/cl/window_manager.h>
#include <kopa/data/globals.h>
#include <kopa/waq55.h>
#include <kopa2/dependent_controls.h>
#include <kopa2/locals.h>
#include <kopa2/lookup.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kopa2 {

using kopa::StepAbort;
using kopa::StepGoOn;
using kopa::StepStop;

// A table the window opens in Init and closes in Kill, through its relation manager.
struct OpenedTable {
  std::string code;
  bool openRelated = false;
};

class ProcedureWindow : public kopa::WindowManager {
public:
  ProcedureWindow(std::string name, std::string windowId);
  ~ProcedureWindow() override;

  // The procedure body: first-time steps, locals cleared, window opened from its definition,
  // Run, and GLOBALRESPONSE := its result.
  void runBody(const std::vector<std::string>& args = {});

  const std::string& name() const { return name_; }
  const std::string& windowId() const { return windowId_; }
  kopa::Window& win() { return *window_; }
  // The number of a control of this window; a name it lacks is a programmer error (0).
  int ctl(std::string_view controlName);
  // The same for a name a configuration may leave blank: "" stands for no control (0).
  int ctlOrNone(std::string_view controlName) { return controlName.empty() ? 0 : ctl(controlName); }

  // Frame operations (Part of every procedure).
  int Init() override = 0;
  int Kill() override;
  int Run(int number, int request) override;
  int TakeWindowEvent() override;

  // Locals of the call.
  uint8_t rightsByte = 0;
  kopa::waq55::Rights rights;  // the flags read with the procedure check
  std::vector<kopa::waq55::ControlName> WAQQUEUECTL;
  std::vector<kopa::waq55::FieldName> WAQQUEUECMP;
  std::string SCCNOEJEC, SCCVER;
  std::string workText;  // Alt+F11
  Locals locals;
  std::vector<std::string> args;

protected:
  // Configuration, set by the procedure's constructor.
  std::vector<OpenedTable> tables;                // opened in Init, closed in Kill
  std::vector<std::string> rightsControls;        // listed controls, in window order
  std::map<int, std::string> procedures;          // Run(number, ...) -> exported name
  bool helpButton = true;  // the window has an "Ayuda" button ?Help, which F1 presses

  // Hook points.
  virtual void firstRunOnThread() {}  // body step 1
  virtual void openingSteps() {}      // Init step 11: after the window opens
  virtual void cleanUp() {}           // Kill: globals cleared when the window closes

  // Shared steps of Init and Kill.
  // The first steps of every Init: the procedure named to the error manager, the request taken,
  // the base Init, FIRSTFIELD and ERRORS set, the global request and response cleared and the
  // procedure check. Not StepGoOn: Init ends with that result.
  int beginInit(int firstField);
  // The last steps of every Init: the window opened, the procedure's opening steps, Alt+F12
  // alerted, the per-control rights pass, Alt+F11 alerted, the position restored and the alerts
  // set; list windows add their list steps at the three points between. Returns StepGoOn.
  int endInit();
  virtual void beforeControlRights() {}
  virtual void beforePosition() {}
  virtual void afterPosition() {}
  bool checkProcedure();      // Init step 6; false: refused
  void openTables();
  void closeTables();
  void applyControlRights();  // per-control rights pass
  void restorePosition();
  int firstTabField();        // the first control inside the first tab (forms)

  kopa::Value* resolve(const std::string& name);

private:
  int takeAltF11();
  int takeAltF12(int baseResult);

  std::string name_;
  std::string windowId_;
  std::unique_ptr<kopa::Window> window_;
  std::vector<kopa::RelationManager*> opened_;
};

// A form on one record of its primary table.
class FormWindow : public ProcedureWindow {
public:
  FormWindow(std::string name, std::string windowId, std::string primaryTable);

  int Init() override;
  void Ask() override;
  int TakeAccepted() override;
  int TakeCompleted() override;

  // Whether the accept being handled is a change of the user's: neither the opening pass over a
  // stored record (Init until the event loop starts) nor OK's second accept of every control is
  // one. Rules that fill the codes that follow from a change fill them only then, so an untouched
  // record is saved as it was read.
  bool userChange() const { return !(opening_ && REQUEST != kopa::InsertRequest) && !completing(); }

protected:
  void firstRunOnThread() override;
  // Controls paired with the number of their field for the history key.
  std::vector<std::pair<std::string, int>> historyFields;
  int historyKey = kopa::CtrlQuote;
  std::vector<CodeLookup> lookups;  // the form's code fields that look their value up
  // Groups of controls that follow a flag, in the order they apply (a later group may read a
  // field an earlier one clears).
  std::vector<DependentControls> dependentControls;
  // Every group as its flag says now: for a flag a step of the procedure has changed.
  void applyDependentControls();
  std::string primaryTable;
  kopa::Record& record();  // the primary table's buffer
  bool viewMode() const { return REQUEST == kopa::ViewRequest && !BATCHPROCESSING; }

private:
  kopa::Record& historyCopy();
  void applyDependentControlsAfter(int control);  // the groups the control drives
  bool opening_ = false;  // Init until the event loop starts
};

// Runs a window procedure class as a procedure body.
template <class W>
void runProcedure(const std::vector<std::string>& args) {
  W window;
  window.runBody(args);
}

}  // namespace kopa2
