// Kopa2:FrmUTJ: a cashier on the register shift highlighted in the register's shift window; the
// register and the shift are the list's, the cashier is picked among the cashiers.
#include "assignment_form.h"
#include "procedures.h"
#include "shift_descriptions.h"

namespace kopa2 {

using namespace kopa;

namespace {

class FrmUTJ : public AssignmentForm {
public:
  FrmUTJ() : AssignmentForm("Kopa2:FrmUTJ", "KOPA2034", "?UTJ:USUARIO") {
    tables = {{"CDJ", true}, {"USJ", false}, {"TUJ", false}, {"UTJ", false}};
    historyFields = {{"?UTJ:USUARIO", 3}, {"?UTJ:TIPO_USR", 4}, {"?UTJ:ESTADO", 5}};
    rightsControls = {"?UTJ:USUARIO", "?CallLookup:2", "?OK", "?Cancel", "?Help"};
    procedures = {{1, "KOPA2:BRWUSJ"}};
    lookups = {CashierLookup("?UTJ:USUARIO", "?CallLookup:2", 1)};
  }

  void Ask() override {
    FetchAssignedCashier();
    FetchShift(field("UTJ:TURNO"));
    Display();
    AssignmentForm::Ask();
  }
};

}  // namespace

void FrmUTJ_(const Args& args) { runProcedure<FrmUTJ>(args); }

}  // namespace kopa2
