#include "assignment_form.h"

#include <kopa2/description_row.h>

namespace kopa2 {

using namespace kopa;

int AssignmentForm::PrimeFields() {
  field("UTJ:TIPO_USR") = "U";
  field("UTJ:ESTADO") = "A";
  return FormWindow::PrimeFields();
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
