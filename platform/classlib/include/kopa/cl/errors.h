#pragma once
// The error manager: reports table and window errors to the user with the data layer's messages,
// naming the procedure that runs on the thread. Its status (the procedure name) is per thread.
#include <kopa/data/database.h>
#include <kopa/data/record.h>
#include <kopa/rt/display.h>

#include <string>

namespace kopa {

// One per thread: which procedure is running there.
class ErrorStatusClass {
public:
  std::string procedureName;
};
ErrorStatusClass& threadErrorStatus();  // created on a thread's first use, gone at its end

class ErrorClass {
public:
  // Standard messages of the class library.
  enum Msg {
    InsertIllegal = 23,  // the procedure does not insert
    AddFailed = 1,
    PutFailed = 2,
    DeleteFailed = 3,
    DuplicateKey = 4,
    FieldRequired = 5,
    CancelQuestion = 6,
    DeleteQuestion = 7,
    FetchFailed = 8,
    OpenFailed = 9,
    HasChildren = 10,
    FieldInvalid = 11,
    NoParent = 12,       // the parent row of a child is missing
    RecordChanged = 13,  // another user changed the record since it was read
  };

  virtual ~ErrorClass() = default;
  void Init();  // binds to the calling thread's status object
  virtual void SetProcedureName(const std::string& name = "");
  std::string procedureName() const;

  // Shows a standard message; `detail` fills it (a table, a field, the data layer's text).
  // Returns the button the user chose.
  virtual unsigned Throw(Msg msg, const std::string& detail = "");
  // Reports a failed data operation on a table with the data layer's own message.
  virtual void ThrowData(Msg msg, const TableDecl& table, const DataStatus& status);
  // The confirm-cancel query: true when the user confirms abandoning the changes.
  virtual bool ConfirmCancel();
  // The confirm-delete query: names the table and the record; `caption` is the title of the
  // window the record was to open in ("": the procedure's, as other messages have it).
  virtual bool ConfirmDelete(const Record& record, const std::string& caption = "");

  static std::string text(Msg msg, const std::string& detail);  // the Spanish text
  // The message of a data layer's refusal that has one of its own (a duplicate key, related
  // rows...), else `otherwise`.
  static Msg forStatus(const DataStatus& status, Msg otherwise);
};

// Whether a failure with `code` is still to be told in the calling thread's user action
// (user_action.h): that the database is unavailable is told once in an action, however many of
// its reads fail with it; any other failure always.
bool toTellInThisAction(int code);

// The module's current error manager (its own, or the one the host handed over at start-up).
ErrorClass& ModuleErrors();
ErrorClass* currentErrors();
void setCurrentErrors(ErrorClass* errors);

}  // namespace kopa
