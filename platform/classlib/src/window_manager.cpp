/*
 * Runs one window from its first event to its answer, which is left in RESPONSE. Each event goes
 * first to the added components, then to the field and window handlers, until something marks the
 * window as closing. For a form that edits a record, PrimeUpdate readies the buffer, or carries
 * out a delete without a form. Accepting OKCONTROL leads through TakeAccepted and TakeCompletion
 * to writeRecord, which stores the record and closes the window; a refusal on the way leaves it
 * open.
 */
#include <kopa/cl/window_manager.h>
#include <kopa/data/globals.h>

#include <kopa/rt/display.h>

#include <algorithm>
#include <cassert>

namespace kopa {

WindowManager::WindowManager() = default;
WindowManager::~WindowManager() = default;

int WindowManager::Run() {
  // Between two waits for the person, the window's reads are one picture of the database.
  ReadTogether reads;
  int rc = Init();
  // An Init that returns anything but StepGoOn skips the event loop, yet Kill still runs, so an
  // opened window is reported closed on both paths.
  if (rc == StepGoOn) Ask();
  Kill();
  return RESPONSE;
}

void WindowManager::Ask() {
  assert(window_);
  while (!closing()) {
    window_->nextEvent(display());
    TakeEvent();
  }
}

int WindowManager::Init() { return StepGoOn; }

int WindowManager::Kill() {
  // The first call does the work and returns 0, later ones return 1. The flag is set before the
  // components are killed, so one that calls back here does not start it again.
  if (killed_) return 1;
  killed_ = true;
  for (auto* c : components_) c->Kill();
  if (window_ && window_->opened) {
    window_->opened = false;
    display().closed(*window_);
  }
  return 0;
}

int WindowManager::PrimeFields() { return StepGoOn; }

int WindowManager::Run(int, int) { return StepGoOn; }

const Event& WindowManager::event() const {
  static const Event none;
  return window_ ? window_->current() : none;
}

int WindowManager::accepted() const {
  return event().kind == EventKind::Accepted ? event().control : 0;
}

int WindowManager::eventControl() const { return event().control; }

int WindowManager::keycode() const { return event().keycode; }

bool WindowManager::closing() const { return !window_ || window_->closing; }

void WindowManager::closeWindow(uint8_t response) {
  RESPONSE = response;
  if (window_) window_->closing = true;
}

void WindowManager::Post(EventKind kind, int control) {
  if (window_) window_->post({kind, control, 0});
}

int WindowManager::TakeEvent() {
  // Components are asked in the order AddItem took them, and the first StepStop keeps the event
  // from the window's own handlers, as ToolbarUpdateClass does with its buttons.
  for (auto* c : components_)
    if (c->TakeEvent() == StepStop) return StepStop;
  const Event& e = event();
  if (e.control == 0) return TakeWindowEvent();
  int rc = TakeFieldEvent();
  if (rc == StepStop) return rc;
  switch (e.kind) {
    case EventKind::Accepted: return TakeAccepted();
    case EventKind::NewSelection: return TakeNewSelection();
    case EventKind::Selected: return TakeSelected();
    case EventKind::AlertKey: return TakeWindowEvent();
    default: return rc;
  }
}

int WindowManager::TakeFieldEvent() { return StepGoOn; }
int WindowManager::TakeNewSelection() { return StepGoOn; }
int WindowManager::TakeSelected() { return StepGoOn; }

int WindowManager::TakeAccepted() {
  int c = accepted();
  if (!c) return StepGoOn;
  // Close controls are looked up before OKCONTROL: a control registered as both closes the window
  // with its response, and nothing is written.
  for (auto& [control, response] : closeControls_) {
    if (control == c) {
      closeWindow(response);
      return StepGoOn;
    }
  }
  if (OKCONTROL && c == OKCONTROL) return TakeCompletion();
  return StepGoOn;
}

int WindowManager::TakeCompleted() { return StepGoOn; }

int WindowManager::TakeWindowEvent() {
  const Event& e = event();
  switch (e.kind) {
    case EventKind::CloseWindow:
      // Closing is never a completion: a written record or a picked row closes the window itself.
      if (!closing()) closeWindow(CancelledResponse);
      return StepGoOn;
    case EventKind::AlertKey:
      if (HISTORYKEY && e.keycode == HISTORYKEY && history_ && primaryRecord_) {
        // Field numbers count from 1 and the record's values from 0: field number 3 is value 2.
        // Only the control with the focus takes its value back from the history record.
        for (auto& [control, fieldNumber] : historyFields_) {
          if (control != window_->focus()) continue;
          (*primaryRecord_)[fieldNumber - 1] = (*history_)[fieldNumber - 1];
          window_->display(control);
        }
      }
      return StepGoOn;
    default: return StepGoOn;
  }
}

void WindowManager::Open() {
  assert(window_);
  window_->opened = true;
  OPENED = true;
  display().opened(*window_);
  window_->display();
  if (FIRSTFIELD) window_->select(FIRSTFIELD);
}

void WindowManager::Update() {
  if (window_) window_->update();
  for (auto* c : components_) c->Update();
}

void WindowManager::Reset(bool force) {
  // forcedReset serves one call. It is cleared before the components run, so setting it during
  // their Reset counts for the next call.
  bool f = force || forcedReset;
  forcedReset = false;
  for (auto* c : components_) c->Reset(f);
  if (window_) window_->display();
}

void WindowManager::Display() {
  if (window_) window_->display();
}

void WindowManager::SetAlerts() {
  if (window_ && HISTORYKEY) window_->alert(HISTORYKEY);
  for (auto* c : components_) c->SetAlerts();
}

void WindowManager::AddItem(WindowComponent* component) { components_.push_back(component); }

void WindowManager::AddHistoryFile(Record& primary) { primaryRecord_ = &primary; }

// These pairs serve twice: they tell the history key which field a control shows, and
// TakeCompletion which fields to validate.
void WindowManager::AddHistoryField(int control, int fieldNumber) {
  if (control) historyFields_.push_back({control, fieldNumber});
}

void WindowManager::AddUpdateFile(FileManager* file) {
  updateFile_ = file;
  if (file) primaryRecord_ = &file->buffer();
}

void WindowManager::AddCloseControl(int control, uint8_t response) {
  if (!control) return;
  closeControls_.push_back({control, response});
  // Esc leaves the window as its cancel or close button does, with whatever that button asks.
  if (response == CancelledResponse && window_) window_->bindKey(EscKey, control);
}

int WindowManager::PrimeUpdate() {
  if (!updateFile_) return StepGoOn;
  Record& rec = updateFile_->buffer();
  switch (REQUEST) {
    case InsertRequest:
      if (INSERTACTION == RecordAction::None) {
        (ERRORS ? *ERRORS : ModuleErrors()).Throw(ErrorClass::InsertIllegal);
        return StepStop;
      }
      // A list ranged on a parent (or a value) has primed the link fields of the new record.
      if (!rec.primedByCaller()) updateFile_->PrimeRecord();
      // The mark holds for one insert. Left set, it would make the next new record skip
      // PrimeRecord and keep what the buffer held.
      rec.setPrimedByCaller(false);
      if (PrimeFields() != StepGoOn) return StepStop;
      primeChecks(rec);
      break;
    case DeleteRequest: {
      if (DELETEACTION == RecordAction::None) return StepStop;
      ErrorClass& errors = ERRORS ? *ERRORS : ModuleErrors();
      if (!errors.ConfirmDelete(rec, window_ ? window_->title : std::string())) {
        RESPONSE = CancelledResponse;
        return StepStop;
      }
      int rc = PRIMARY ? PRIMARY->Delete(false) : updateFile_->Delete();
      RESPONSE = rc == 0 ? CompletedResponse : CancelledResponse;
      return StepStop;  // the window never opens for a delete
    }
    default: break;
  }
  // Copied after priming, so recordChanged counts only what differs from the values the form
  // started with.
  original_ = std::make_unique<Record>(rec.table());
  original_->copyFrom(rec);
  return StepGoOn;
}

// A check box shows a blank field (a new record's, where nothing primed it) unticked: the field
// takes the unticked value, so that a box left as it was shown stores what it showed. A value a
// form primed stays as it was primed.
void WindowManager::primeChecks(Record& rec) {
  if (!window_) return;
  for (const auto& c : window_->controls()) {
    if (c->kind() != ControlKind::Check || !c->variable || !c->variable->blank()) continue;
    for (size_t i = 0; i < rec.size(); ++i)
      if (&rec[i] == c->variable) *c->variable = c->def().falseValue;
  }
}

bool WindowManager::recordChanged() const {
  if (!original_ || !primaryRecord_) return false;
  for (size_t i = 0; i < primaryRecord_->size(); ++i)
    if (!((*primaryRecord_)[i] == (*original_)[i])) return true;
  return false;
}

void WindowManager::PostCompleted() {
  if (OKCONTROL) Post(EventKind::Accepted, OKCONTROL);
}

// The label is the text of the control named like `c` plus ":PROMPT", else of a prompt numbered
// just before it, else the name of `c`. Accelerator marks and trailing colons go: "Fec&ha :" gives
// "Fecha". A label left with nothing gives the control's name.
std::string fieldLabel(Window& w, const Control& c) {
  Control* p = w.find(c.name() + ":PROMPT");
  if (!p && c.number() > 1) {
    Control& prev = w.control(c.number() - 1);
    if (prev.kind() == ControlKind::Prompt) p = &prev;
  }
  std::string label = p ? p->text : c.name();
  std::string out;
  for (char ch : label)
    if (ch != '&') out += ch;
  out = clip(out);
  while (!out.empty() && (out.back() == ':' || out.back() == ' ')) out.pop_back();
  size_t b = out.find_first_not_of(' ');
  return b == std::string::npos ? c.name() : out.substr(b);
}

namespace {
// The field of `r` a control edits, or -1.
int fieldOf(const Record& r, const Control& c) {
  // Compares addresses, not contents: two fields may hold equal values, and a control may be bound
  // to something outside the record.
  for (size_t i = 0; i < r.size(); ++i)
    if (&r[i] == c.variable) return static_cast<int>(i);
  return -1;
}
}  // namespace

bool WindowManager::blankTypedKey(const Control& c) const {
  if (REQUEST != InsertRequest && REQUEST != ChangeRequest) return false;  // nothing is written
  if (!primaryRecord_ || !c.variable || c.readOnly || !window_->usableOnAnyTab(c.number())) return false;
  if (c.kind() != ControlKind::Entry || !c.variable->blank()) return false;
  int i = fieldOf(*primaryRecord_, c);
  if (i < 0) return false;
  const TableDecl& t = primaryRecord_->table();
  const auto& pk = t.primaryKey().fields;
  // With a primary key of fields {0, 2}, a blank field 1 passes here, while a blank field 2 counts
  // as missing unless it is declared blankKeyAllowed.
  if (std::find(pk.begin(), pk.end(), i) == pk.end()) return false;
  return !t.fields[static_cast<size_t>(i)].blankKeyAllowed;
}

void WindowManager::tellStoredValueCut(const Control& c) {
  if (!primaryRecord_ || !c.variable) return;
  int i = fieldOf(*primaryRecord_, c);
  if (i < 0) return;
  size_t field = static_cast<size_t>(i);
  // Speaks only when the stored text was longer than the field holds and the field has changed
  // since it was read. Each field is told once, and noted in toldCut_ before the message appears.
  if (!primaryRecord_->storedLonger(field) || primaryRecord_->unchangedSinceRead(field)) return;
  if (std::find(toldCut_.begin(), toldCut_.end(), field) != toldCut_.end()) return;
  toldCut_.push_back(field);
  size_t stored = textLength(primaryRecord_->readText(field));
  message("El valor guardado en " + fieldLabel(*window_, c) + " tiene " + std::to_string(stored) +
              " caracteres y el campo admite " + std::to_string(c.variable->traits().capacity()) +
              ": se guardará como se ve ahora.",
          window_->title, MessageIcon::Exclamation);
}

// Takes an accepted OK through its checks in order: each usable data control is accepted again and
// tested for blanks, the history fields are validated, then TakeCompleted may still refuse. Only
// after that is the record written.
int WindowManager::TakeCompletion() {
  // The pass below calls TakeEvent, which can lead back here through TakeAccepted. The flag stops
  // that nested completion, and Reset clears it on every return.
  if (inCompletion_) return StepGoOn;
  inCompletion_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{inCompletion_};

  Update();
  ErrorClass& errors = ERRORS ? *ERRORS : ModuleErrors();
  if (completionPass && window_) {
    // Handlers read the current event, which the pass replaces for each control, so the OK event
    // is kept to be put back afterwards.
    Event ok = window_->current();
    for (int n = 1; n <= window_->count(); ++n) {
      Control& c = window_->control(n);
      // Controls on every tab are checked, not only those of the tab in front.
      if (!c.isData() || !window_->usableOnAnyTab(n)) continue;
      // Accept the control again: its handlers run once more.
      window_->setCurrent({EventKind::Accepted, n, 0});
      int rc = TakeEvent();
      // A handler that closed the window has already settled the answer, so this completion writes
      // nothing.
      if (closing()) return StepGoOn;
      // StepStop is a refusal and puts the user on the control. A handler that turns
      // completionPass off only ends the pass early: validation and writing still follow.
      if (rc == StepStop || !completionPass) {
        if (rc == StepStop) {
          window_->showTabOf(n);
          window_->select(n);
          return StepStop;
        }
        window_->setCurrent(ok);
        break;
      }
      // Tested after the control's handlers have run, so a value they fill in counts.
      bool empty = c.variable ? c.variable->blank() : clip(c.text).empty();
      // A code the user types names the row: it is never saved blank.
      if ((c.required && empty) || blankTypedKey(c)) {
        window_->showTabOf(n);
        window_->select(n);
        errors.Throw(ErrorClass::FieldRequired, fieldLabel(*window_, c));
        return StepStop;
      }
    }
    window_->setCurrent(ok);
  }
  if (updateFile_) {
    for (auto& [control, fieldNumber] : historyFields_) {
      if (!window_ || !window_->usableOnAnyTab(control)) continue;
      if (updateFile_->ValidateField(fieldNumber) != 0) {
        window_->showTabOf(control);
        window_->select(control);
        errors.Throw(ErrorClass::FieldInvalid, fieldLabel(*window_, window_->control(control)));
        return StepStop;
      }
    }
  }
  if (TakeCompleted() != StepGoOn) return StepStop;
  return writeRecord();
}

int WindowManager::InsertRecord() { return PRIMARY ? PRIMARY->Insert() : updateFile_->Insert(); }

int WindowManager::writeRecord() {
  int rc = 0;
  switch (REQUEST) {
    case InsertRequest:
      // With an action of None, or no file to write to, rc stays 0 and the window closes as
      // completed without a write.
      if (INSERTACTION == RecordAction::None || !updateFile_) break;
      rc = InsertRecord();
      break;
    case ChangeRequest:
      if (CHANGEACTION == RecordAction::None || !updateFile_) break;
      rc = PRIMARY ? PRIMARY->Update() : updateFile_->Update();
      break;
    default:
      // Nothing was asked of the form: it closes without writing.
      closeWindow(CancelledResponse);
      return StepGoOn;
  }
  if (rc != 0) return StepStop;  // the error manager has spoken; the record stays in the form
  // Copied only after a successful write, so the history key brings back values of a stored
  // record, not of a refused one.
  if (history_ && primaryRecord_) history_->copyFrom(*primaryRecord_);
  closeWindow(CompletedResponse);
  return StepGoOn;
}

}  // namespace kopa
