/*
 * Puts errors and questions into Spanish text and shows them in a message box. Throw() shows a
 * given message, ThrowData() first picks the message that fits a data status, and the two Confirm
 * calls turn the user's answer into a bool. The procedure name in the caption is kept per thread,
 * while the current error class is one pointer shared by all threads.
 */
#include <kopa/cl/errors.h>
#include <kopa/cl/record_name.h>

#include <kopa/rt/user_action.h>

#include <atomic>
#include <optional>

namespace kopa {

namespace {
thread_local std::unique_ptr<ErrorStatusClass> threadStatus;

ErrorClass& ownErrors() {
  static ErrorClass e;
  return e;
}
// Not owned: whoever sets it keeps the object alive until another pointer, or null, is set.
std::atomic<ErrorClass*> current{nullptr};

std::string caption() {
  auto name = threadErrorStatus().procedureName;
  return name.empty() ? "KOPA2" : "KOPA2 - " + name;
}
}  // namespace

// Asking counts as telling: the first Unavailable in a user action gives true and is remembered,
// later ones in that action on this thread give false. Three failed reads in one action thus show
// one message, and the next action may show it again.
bool toTellInThisAction(int code) {
  if (code != DataStatus::Unavailable) return true;
  thread_local std::optional<uint64_t> toldIn;
  if (toldIn == currentAction()) return false;
  toldIn = currentAction();
  return true;
}

ErrorStatusClass& threadErrorStatus() {
  if (!threadStatus) threadStatus = std::make_unique<ErrorStatusClass>();
  return *threadStatus;
}

void ErrorClass::Init() { threadErrorStatus(); }

void ErrorClass::SetProcedureName(const std::string& name) { threadErrorStatus().procedureName = name; }

std::string ErrorClass::procedureName() const { return threadErrorStatus().procedureName; }

std::string ErrorClass::text(Msg msg, const std::string& detail) {
  switch (msg) {
    case InsertIllegal: return "Este procedimiento no permite insertar registros.";
    case AddFailed: return "No se pudo agregar el registro.|" + detail;
    case PutFailed: return "No se pudo guardar el registro.|" + detail;
    case DeleteFailed: return "No se pudo borrar el registro.|" + detail;
    case DuplicateKey: return "Ya existe un registro con esa llave.|" + detail;
    case FieldRequired: return "Debe dar un valor en " + detail + ".";
    case CancelQuestion: return "Se perderán los cambios hechos al registro.|¿Desea cancelar?";
    case DeleteQuestion: return "¿Desea borrar este registro" + (detail.empty() ? "" : " de " + detail) + "?";
    case FetchFailed: return "No se pudo leer el registro.|" + detail;
    case OpenFailed: return "No se pudo abrir la tabla.|" + detail;
    case HasChildren: return "No se puede borrar ni cambiar la llave del registro.|" + detail;
    case FieldInvalid: return "El valor de " + detail + " no es válido.";
    case NoParent: return "Falta el registro al que pertenece este registro.|" + detail;
    case RecordChanged: return "El registro fue cambiado por otro usuario.|" + detail;
  }
  return detail;
}

unsigned ErrorClass::Throw(Msg msg, const std::string& detail) {
  return message(text(msg, detail), caption(), MessageIcon::Exclamation, ButtonOk, ButtonOk);
}

// A status with a message of its own wins over the caller's: a duplicate key during an insert
// gives DuplicateKey, not AddFailed. Mapping twice gives the same result, so ThrowData() also
// takes a message already mapped.
ErrorClass::Msg ErrorClass::forStatus(const DataStatus& status, Msg otherwise) {
  switch (status.code) {
    case DataStatus::DuplicateKey: return DuplicateKey;
    case DataStatus::HasChildren: return HasChildren;
    case DataStatus::NoParent: return NoParent;
    case DataStatus::Changed: return RecordChanged;
    default: return otherwise;
  }
}

void ErrorClass::ThrowData(Msg msg, const TableDecl& table, const DataStatus& status) {
  if (!toTellInThisAction(status.code)) return;
  std::string detail = status.message.empty() ? table.description : status.message;
  Throw(forStatus(status, msg), detail);
}

bool ErrorClass::ConfirmCancel() {
  return message(text(CancelQuestion, ""), caption(), MessageIcon::Question, ButtonYes | ButtonNo,
                 ButtonNo) == ButtonYes;
}

bool ErrorClass::ConfirmDelete(const Record& record, const std::string& title) {
  std::string question = text(DeleteQuestion, record.table().description);
  if (std::string name = recordName(record); !name.empty()) question += "|" + name;
  return message(question, title.empty() ? caption() : title, MessageIcon::Question, ButtonYes | ButtonNo,
                 ButtonNo) == ButtonYes;
}

ErrorClass& ModuleErrors() {
  // Loaded once, so a change by another thread between the test and the use cannot yield null.
  ErrorClass* e = current.load();
  return e ? *e : ownErrors();
}

ErrorClass* currentErrors() { return current.load(); }
void setCurrentErrors(ErrorClass* errors) { current.store(errors); }

}  // namespace kopa
