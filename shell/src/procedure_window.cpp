/*
 * Runs a window procedure from its arguments to its response, and builds record forms on top of
 * that. runBody resets what the last call left, creates the window and enters WindowManager::Run.
 * Opening is split in two: beginInit takes the request and checks the rights, the derived Init
 * attaches tables and controls, and endInit opens the window, locks controls and restores the
 * position. Request and response travel through GLOBALREQUEST and GLOBALRESPONSE, so the points
 * where these are read and reset matter.
 */
#include <kopa2/procedure_window.h>

#include <kopa/cl/ini.h>
#include <kopa/procedures.h>
#include <kopa/rt/display.h>
#include <kopa/rt/programmer_error.h>
#include <kopa/rt/window_def.h>

#include <cassert>
#include <set>

namespace kopa2 {

using namespace kopa;

namespace {
thread_local std::set<std::string> proceduresRunOnThread;
}

ProcedureWindow::ProcedureWindow(std::string name, std::string windowId)
    : name_(std::move(name)), windowId_(std::move(windowId)) {}

ProcedureWindow::~ProcedureWindow() = default;

// A local hides a table field of the same name.
Value* ProcedureWindow::resolve(const std::string& n) {
  if (Value* v = locals.find(n)) return v;
  return findField(n);
}

int ProcedureWindow::ctl(std::string_view controlName) {
  if (window_) return window_->number(controlName);
  programmerError(name_ + " pide el control " + std::string(controlName) + " antes de abrir su ventana");
  return 0;
}

void ProcedureWindow::runBody(const std::vector<std::string>& callArgs) {
  args = callArgs;
  // 1. First time on this thread.
  if (proceduresRunOnThread.insert(name_).second) firstRunOnThread();
  // 2. Locals start empty.
  locals.clear();
  workText.clear();
  rightsByte = 0;
  WAQQUEUECTL.clear();
  WAQQUEUECMP.clear();
  // 3. The window from the procedure's own definition, bound to fields and locals.
  const WindowDef* def = findWindowDefinition(windowId_);
  assert(def && "the procedure's window definition is not registered");
  // Names are bound through resolve, so the locals must be declared by now; clearing them above
  // emptied the values without moving them.
  window_ = std::make_unique<Window>(*def, [this](const std::string& n) { return resolve(n); });
  window_->procedure = name_;
  setWindow(window_.get());
  // 5. Run: Init, the event loop, Kill.
  uint8_t response = static_cast<uint8_t>(WindowManager::Run());
  GLOBALRESPONSE() = response;
  // 6. The window goes with this object.
}

int ProcedureWindow::beginInit(int firstField) {
  ModuleErrors().SetProcedureName(name_);
  // The request is copied before the global is zeroed below; otherwise a procedure called later
  // could take this window's request for its own.
  REQUEST = GLOBALREQUEST();
  if (int rc = WindowManager::Init(); rc != 0) return rc;
  FIRSTFIELD = firstField;
  ERRORS = &ModuleErrors();
  if (helpButton) window_->bindKey(F1Key, ctl("?Help"));
  GLOBALREQUEST() = 0;
  GLOBALRESPONSE() = 0;
  if (checkProcedure()) return StepGoOn;
  // The window never opens; the user hears why instead of seeing nothing happen.
  tellRefused(window_->title, waq55::rightsUnread(), waq55::rightsUnreadCode());
  return StepAbort;
}

// The order matters: controls must exist before rights can lock them, and subclasses configure
// themselves in beforePosition, ahead of the restored position. Anything that needs that position
// belongs in afterPosition.
int ProcedureWindow::endInit() {
  Open();
  openingSteps();
  win().alert(AltF12);
  beforeControlRights();
  applyControlRights();
  // Rights not known are not granted: a window whose control rights could not be read closes.
  if (std::string why = waq55::rightsUnread(); !why.empty()) {
    tellRefused(window_->title, why, waq55::rightsUnreadCode());
    OPENED = false;  // never in use: the position kept for it stays
    return StepAbort;
  }
  win().alert(AltF11);
  beforePosition();
  restorePosition();
  afterPosition();
  SetAlerts();
  return StepGoOn;
}

bool ProcedureWindow::checkProcedure() {
  waq::PROCESO().set(name_);
  rights = waq55::verify(waq::USUARIO().get(), waq::APLICACION().get(), name_);
  if (!rights.allowed) return false;
  // Used as zero or not zero: with two flags at 1 it holds 2, and 0 makes Run pass ViewRequest.
  rightsByte = static_cast<uint8_t>(rights.add + rights.change + rights.remove + rights.viewOnly);
  return true;
}

void ProcedureWindow::openTables() {
  for (auto& t : tables) {
    RelationManager& r = Relate(t.code);
    r.SetOpenRelated(t.openRelated);
    r.Open();
    // Remembered so that closeTables closes exactly the relations opened here.
    opened_.push_back(&r);
  }
  FILESOPENED = true;
}

void ProcedureWindow::closeTables() {
  for (auto* r : opened_) r->Close();
  opened_.clear();
}

void ProcedureWindow::restorePosition() { ModuleSettings().Fetch(name_, *window_); }

// Gives the control after the first tab: a tab at 3 of 10 gives 4. A tab that is the last control
// gives itself, and a window without tabs gives 1.
int ProcedureWindow::firstTabField() {
  for (int n = 1; n <= window_->count(); ++n) {
    if (window_->control(n).kind() != ControlKind::Tab) continue;
    return n < window_->count() ? n + 1 : n;
  }
  return 1;
}

void ProcedureWindow::applyControlRights() {
  WAQQUEUECTL.clear();
  std::string app = waq::APLICACION().get();
  bool rulesOn = readNumber(waq55::LEERSPR(app, name_)) == 1;
  for (const auto& controlName : rightsControls) {
    WAQQUEUECTL.push_back({controlName});
    // Named whether or not the rules are on: a mistyped list is found when any window opens.
    int c = ctl(controlName);
    if (!rulesOn) continue;
    std::string answer = waq55::LEERSCC(app, name_, controlName, waq::GRUPO().get());
    // The first character chooses the rule and the second refines it; a missing one counts as a
    // blank. "1D" disables the control, "1" hides it, and "2X" disables it only under
    // ChangeRequest.
    SCCNOEJEC = answer.size() > 0 ? answer.substr(0, 1) : " ";
    SCCVER = answer.size() > 1 ? answer.substr(1, 1) : " ";
    if (SCCNOEJEC == "1") {
      if (upper(SCCVER) == "D") window_->lockDisabled(c);
      else window_->lockHidden(c);
    } else if (SCCNOEJEC == "2" && REQUEST == ChangeRequest && !clip(upper(SCCVER)).empty()) {
      window_->lockDisabled(c);
    }
  }
}

int ProcedureWindow::Kill() {
  // When the base reports nonzero, nothing below runs: no tables are closed and no position is
  // saved.
  if (WindowManager::Kill() != 0) return 1;
  if (FILESOPENED) closeTables();
  // A position that cannot be kept is said: the file keeps the one it had.
  if (OPENED && !ModuleSettings().Update(name_, *window_))
    message("No se pudo guardar la posición de la ventana.|" + ModuleSettings().writeFailure(), "KOPA2",
            MessageIcon::Exclamation);
  cleanUp();
  ModuleErrors().SetProcedureName();
  return 0;
}

int ProcedureWindow::Run(int number, int request) {
  // Without any right the request becomes ViewRequest. A window itself opened to view then answers
  // CancelledResponse without calling anything, and a number missing from procedures returns the
  // response already held in GLOBALRESPONSE.
  int passed = rightsByte ? request : ViewRequest;
  WindowManager::Run(number, passed);
  if (REQUEST == ViewRequest) return CancelledResponse;
  auto it = procedures.find(number);
  if (it == procedures.end()) return GLOBALRESPONSE();
  GLOBALREQUEST() = static_cast<uint8_t>(passed);
  callProcedure(it->second);
  return GLOBALRESPONSE();
}

int ProcedureWindow::TakeWindowEvent() {
  int rc = WindowManager::TakeWindowEvent();
  if (event().kind != EventKind::AlertKey) return rc;
  if (keycode() == AltF11) return takeAltF11() == StepStop ? StepStop : rc;
  if (keycode() == AltF12) return takeAltF12(rc);
  return rc;
}

int ProcedureWindow::takeAltF11() {
  workText = name_;
  // Colons become underscores, so "KOPA0:BRWTRC" is passed as "KOPA0_BRWTRC".
  for (char& ch : workText)
    if (ch == ':') ch = '_';
  waq55::O_TRAERTF(clip(workText), waq::APLICACION().get(), "KOPA2", name_);
  return StepGoOn;
}

int ProcedureWindow::takeAltF12(int baseResult) {
  unsigned answer = message("Define Seguridad en KOPA2| para el Procedimiento :| ? " + name_,
                            "KOPA2 VERSION " + clip(waq::CNFOPCION().get()), MessageIcon::Information,
                            ButtonYes | ButtonCancel, ButtonCancel);
  // Any answer but Yes, or a user without rights to WAQ045, ends the event with StepStop; the base
  // result is returned only after WAQ045 has run.
  if (answer != ButtonYes) return StepStop;
  waq::PROCESO().set(name_);
  if (waq55::O_VERIFI(waq::USUARIO().get(), waq::APLICACION().get(), "WAQ045") == 0) return StepStop;
  waq55::WAQ045(WAQQUEUECTL, WAQQUEUECMP);
  return baseResult;
}

// ---------------------------------------------------------------------------------------------

FormWindow::FormWindow(std::string name, std::string windowId, std::string primary)
    : ProcedureWindow(std::move(name), std::move(windowId)), primaryTable(std::move(primary)) {}

Record& FormWindow::record() { return buffer(primaryTable); }

namespace {
thread_local std::map<std::string, std::unique_ptr<Record>> historyCopies;
}

// One copy per procedure name and thread, created on first use. It outlives the form object, so
// the next form of that name on the thread finds the earlier values; firstRunOnThread empties it.
Record& FormWindow::historyCopy() {
  auto& slot = historyCopies[name()];
  if (!slot) slot = std::make_unique<Record>(buffer(primaryTable).table());
  return *slot;
}

void FormWindow::firstRunOnThread() { historyCopy().clear(); }

int FormWindow::Init() {
  opening_ = true;
  if (int rc = beginInit(firstTabField()); rc != StepGoOn) return rc;
  HISTORYKEY = historyKey;
  setHistoryCopy(&historyCopy());
  AddUpdateFile(&Access(primaryTable));
  for (auto& [controlName, fieldNumber] : historyFields) AddHistoryField(ctl(controlName), fieldNumber);
  // Named now, not only when accepted: a mistyped lookup control is found by any opening.
  for (const CodeLookup& l : lookups) {
    ctlOrNone(l.entry);
    ctlOrNone(l.button);
  }
  for (const DependentControls& group : dependentControls)
    for (const std::string& name : group.alsoAfter) ctl(name);
  AddCloseControl(ctl("?Cancel"), CancelledResponse);
  openTables();
  PRIMARY = &Relate(primaryTable);
  // View mode turns off all record actions and clears OKCONTROL, so OK saves nothing; TakeAccepted
  // closes the window instead. PrimeUpdate is skipped too, whereas in the other modes its failure
  // stops the form before it opens.
  if (viewMode()) {
    INSERTACTION = RecordAction::None;
    CHANGEACTION = RecordAction::None;
    DELETEACTION = RecordAction::None;
    CANCELACTION = RecordAction::Cancel;
    OKCONTROL = 0;
    win().viewOnly = true;
  } else {
    CHANGEACTION = RecordAction::Caller;
    CANCELACTION = RecordAction::Cancel;
    OKCONTROL = ctl("?OK");
    if (PrimeUpdate() != 0) return StepStop;
  }
  return endInit();
}

void FormWindow::Ask() {
  // After the procedure's own opening steps, which may have set a flag.
  applyDependentControls();
  opening_ = false;
  WindowManager::Ask();
}

void FormWindow::applyDependentControls() {
  if (dependentControls.empty()) return;
  for (const DependentControls& group : dependentControls) Apply(*this, group);
  Display();
}

int FormWindow::TakeAccepted() {
  if (accepted() && userChange()) tellStoredValueCut(win().control(accepted()));
  int rc = ProcedureWindow::TakeAccepted();
  if (accepted() && accepted() == ctl("?OK")) {
    Update();
    if (viewMode()) Post(EventKind::CloseWindow);
  }
  // A stop from the base skips the lookups, and a lookup that stops skips the dependent controls,
  // so those react only to an entry that was accepted.
  if (rc == StepStop) return rc;
  // The code entries and "..." buttons of the form's lookups.
  if (int lookup = TakeLookups(*this, lookups, accepted()); lookup != StepGoOn) return lookup;
  if (!closing()) applyDependentControlsAfter(accepted());
  return rc;
}

void FormWindow::applyDependentControlsAfter(int control) {
  bool applied = false;
  for (const DependentControls& group : dependentControls) {
    if (!AppliesAfter(*this, group, control)) continue;
    Apply(*this, group);
    applied = true;
  }
  // One Display after all groups, and none when no group depends on the accepted control.
  if (applied) Display();
}

int FormWindow::TakeCompleted() {
  // Clearing comes before the base completes the form, so the base works with the cleared values.
  for (const DependentControls& group : dependentControls) ClearOnOk(*this, group);
  return ProcedureWindow::TakeCompleted();
}

}  // namespace kopa2
