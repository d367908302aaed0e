#pragma once
// The window manager of the class library: opens a window, runs its event loop and dispatches
// the events to its Take... operations; forms add the record actions (insert, change, delete
// through the primary table), the completion pass on OK and the history key.
#include <kopa/cl/file_manager.h>
#include <kopa/rt/window.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kopa {

// Results of window steps.
enum Step : int { StepGoOn = 0, StepAbort = 3, StepStop = 5 };

// Something a window manager drives besides its own controls (browse lists, toolbars).
class WindowComponent {
public:
  virtual ~WindowComponent() = default;
  virtual void Reset(bool /*force*/) {}
  virtual int TakeEvent() { return StepGoOn; }  // every event, before the window's handling
  virtual void Update() {}
  virtual void Kill() {}
  virtual void SetAlerts() {}
};

enum class RecordAction { None, Insert, Change, Delete, Caller, Cancel };

// The prompt that names a data control to the user: "?X:PROMPT", else the prompt just before it,
// without its "&" and trailing colon; the control's name when it has none.
std::string fieldLabel(Window& w, const Control& c);

class WindowManager {
public:
  WindowManager();
  virtual ~WindowManager();

  // Properties.
  uint8_t REQUEST = 0;
  uint8_t RESPONSE = 2;
  int FIRSTFIELD = 0;
  ErrorClass* ERRORS = nullptr;
  int HISTORYKEY = 0;
  int OKCONTROL = 0;
  RelationManager* PRIMARY = nullptr;
  bool FILESOPENED = false;
  bool OPENED = false;
  RecordAction INSERTACTION = RecordAction::Insert;
  RecordAction CHANGEACTION = RecordAction::Change;
  RecordAction DELETEACTION = RecordAction::Delete;
  RecordAction CANCELACTION = RecordAction::Cancel;
  bool BATCHPROCESSING = false;
  bool forcedReset = false;      // the next Reset re-reads lists
  bool completionPass = true;    // OK re-accepts the data controls before the write

  Window* window() const { return window_; }
  void setWindow(Window* w) { window_ = w; }

  // Operations a procedure's window manager replaces.
  virtual void Ask();    // the event loop
  virtual int Init();    // base: nothing to do, 0
  virtual int Kill();    // non-zero when already shut down
  virtual int PrimeFields();
  virtual int Run(int number, int request);
  virtual int TakeAccepted();
  virtual int TakeCompleted();
  virtual int TakeEvent();
  virtual int TakeFieldEvent();
  virtual int TakeNewSelection();
  virtual int TakeWindowEvent();
  virtual int TakeSelected();

  // Init; the event loop when Init returned 0; always Kill; returns RESPONSE.
  int Run();

  // Base operations.
  void Open();                    // shows the window
  void Update();                  // controls into their fields
  void Reset(bool force = false); // window from its fields (and lists: re-read when forced)
  void Display();
  void SetAlerts();
  virtual int PrimeUpdate();      // primes the record for the request; non-zero refuses
  // The insert of the completed record (through PRIMARY, else the update file); non-zero when
  // it failed, after the failure has been reported. A form that must write in its own way
  // (numbering the record again when another user came first) replaces it.
  virtual int InsertRecord();
  void PostCompleted();           // as if OK completed
  void Post(EventKind kind, int control = 0);

  // Registration.
  void AddItem(WindowComponent* component);
  void AddHistoryFile(Record& primary);  // the thread's history copy of this procedure's record
  void AddHistoryField(int control, int fieldNumber);
  void AddUpdateFile(FileManager* file);
  void AddCloseControl(int control, uint8_t response);  // closes the window with `response`
  void setHistoryCopy(Record* history) { history_ = history; }

  // Event queries.
  const Event& event() const;
  int accepted() const;  // control of an Accepted event, else 0
  int eventControl() const;  // control of the current control event
  int keycode() const;

  bool closing() const;
  // The completion pass of OK is re-accepting the controls: handlers check values then, they do
  // not take defaults over again.
  bool completing() const { return inCompletion_; }
  void closeWindow(uint8_t response);

protected:
  // The completion pass of OK: re-accept data controls, required check, field check,
  // TakeCompleted, then the record action. Returns StepStop when it ended on a control.
  int TakeCompletion();
  bool recordChanged() const;
  void primeChecks(Record& record);
  // A part of the primary record's key that the user types into `c`, left blank where the table
  // does not allow it.
  bool blankTypedKey(const Control& c) const;
  // Says once per field that the stored value of the field `c` edits was longer than the field,
  // when the user has just changed it: the value is saved as the entry shows it.
  void tellStoredValueCut(const Control& c);
  int writeRecord();

  std::vector<WindowComponent*> components_;

private:
  Window* window_ = nullptr;
  Record* primaryRecord_ = nullptr;
  Record* history_ = nullptr;
  std::vector<std::pair<int, int>> historyFields_;
  FileManager* updateFile_ = nullptr;
  std::vector<std::pair<int, uint8_t>> closeControls_;
  std::unique_ptr<Record> original_;  // the record as primed, to see whether it changed
  std::vector<size_t> toldCut_;  // fields whose cut stored value was told
  bool killed_ = false;
  bool inCompletion_ = false;
};

}  // namespace kopa
