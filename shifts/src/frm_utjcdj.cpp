// Kopa2:FrmUTJCDJ: a cashier on a shift of the register in the CDJ buffer; the shift is looked up
// among the register's own shifts, the cashier among the cashiers.
#include "assignment_form.h"
#include "procedures.h"
#include "shift_descriptions.h"

namespace kopa2 {

using namespace kopa;

namespace {

class FrmUTJCDJ : public AssignmentForm {
public:
  FrmUTJCDJ() : AssignmentForm("Kopa2:FrmUTJCDJ", "KOPA2036", "?UTJ:USUARIO") {
    tables = {{"CDJ", true}, {"TCJ", false}, {"USJ", false}, {"TUJ", false}, {"UTJ", false}};
    historyFields = {{"?UTJ:TURNO", 2}, {"?UTJ:USUARIO", 3}, {"?UTJ:TIPO_USR", 4}, {"?UTJ:ESTADO", 5}};
    rightsControls = {"?UTJ:TURNO", "?CallLookup:2", "?UTJ:USUARIO", "?CallLookup", "?OK", "?Cancel", "?Help"};
    procedures = {{1, "KOPA2:BRWTCJCDJ"}, {2, "KOPA2:BRWUSJ"}};
    // A typed shift the register does not work leaves the assignment as it was when the picker is
    // left; the "..." button takes the register shift over, picked or not.
    lookups = RegisterShiftLookups(TakeRegisterFromShift);
    lookups.push_back(CashierLookup("?UTJ:USUARIO", "?CallLookup", 2));
  }

  void Ask() override {
    RefreshShiftDescriptions(*this);
    FetchAssignedCashier();
    Display();
    AssignmentForm::Ask();
  }
};

}  // namespace

void FrmUTJCDJ_(const Args& args) { runProcedure<FrmUTJCDJ>(args); }

}  // namespace kopa2
