#include "assignment_form.h"
#include "shift_descriptions.h"

#include <kopa2/description_row.h>

namespace kopa2 {

using namespace kopa;

int AssignmentForm::PrimeFields() {
  field("UTJ:TIPO_USR") = "U";
  field("UTJ:ESTADO") = "A";
  return FormWindow::PrimeFields();
}

// An assignment without a cashier puts nobody on the shift: it is refused, naming the entry.
int AssignmentForm::TakeCompleted() {
  if (!field("UTJ:USUARIO").blank()) return FormWindow::TakeCompleted();
  if (int entry = cashierEntry_.empty() ? 0 : ctl(cashierEntry_)) {
    win().showTabOf(entry);
    win().select(entry);
  }
  ModuleErrors().Throw(ErrorClass::FieldRequired, "Usuario");
  return StepStop;
}

std::vector<CodeLookup> RegisterShiftLookups(std::function<void(ProcedureWindow&)> leftUnpicked) {
  CodeLookup registerShift{.field = "UTJ:TURNO",
                           .table = "TCJ",
                           .key = "TCJ:TCJLLAVE",
                           .code = "TCJ:TURNO",
                           .primes = {{"TCJ:CAJA", "UTJ:CAJA"}},
                           .list = 1,
                           .followUp = TakeRegisterFromShift};
  // Both lookups are copied from one base, so key, prime and follow-up stay the same for typing
  // and for the button.
  CodeLookup typed = registerShift;
  typed.entry = "?UTJ:TURNO";
  CodeLookup button = registerShift;
  button.button = "?CallLookup:2";
  // Set on the button's copy only: a typed code left without a pick runs no callback.
  button.cancelled = std::move(leftUnpicked);
  return {typed, button};
}

CodeLookup CashierLookup(std::string entry, std::string button, int list) {
  return {.entry = std::move(entry),
          .button = std::move(button),
          .field = "UTJ:USUARIO",
          .table = "USJ",
          .key = "USJ:USJLLAVE",
          .code = "USJ:USUARIO",
          .list = list,
          // A list left without a pick leaves the row it last highlighted: the name shown is
          // read again by the code kept.
          .cancelled = [](ProcedureWindow& w) {
            FetchAssignedCashier();
            w.Display();
          }};
}

void FetchAssignedCashier() { FetchDescriptionRow("USJ", "USJ:USJLLAVE", {{"USJ:USUARIO", field("UTJ:USUARIO")}}); }

}  // namespace kopa2
