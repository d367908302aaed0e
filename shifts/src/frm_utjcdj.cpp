// Kopa2:FrmUTJCDJ: a cashier on a shift of the register in the CDJ buffer; the shift is looked up
// among the register's own shifts, the cashier among the cashiers.
#include "assignment_form.h"
#include "shift_descriptions.h"

#include <kopa2/shifts.h>

namespace kopa2 {

using namespace kopa;

namespace {

// The register shift of the assignment's register: the one read or picked always belongs to it,
// so taking its register keeps the assignment where it is and shows the shift's name and hours.
CodeLookup registerShift() {
  return {.field = "UTJ:TURNO",
          .table = "TCJ",
          .key = "TCJ:TCJLLAVE",
          .code = "TCJ:TURNO",
          .primes = {{"TCJ:CAJA", "UTJ:CAJA"}},
          .list = 1,
          .followUp = TakeRegisterFromShift};
}

// A typed shift the register does not work leaves the assignment as it was when the picker is
// left; the "..." button takes the register shift over, picked or not.
std::vector<CodeLookup> registerShiftLookups() {
  CodeLookup typed = registerShift();
  typed.entry = "?UTJ:TURNO";
  CodeLookup button = registerShift();
  button.button = "?CallLookup:2";
  button.cancelled = TakeRegisterFromShift;
  return {typed, button};
}

class FrmUTJCDJ : public AssignmentForm {
public:
  FrmUTJCDJ() : AssignmentForm("Kopa2:FrmUTJCDJ", "KOPA2036") {
    tables = {{"CDJ", true}, {"TCJ", false}, {"USJ", false}, {"TUJ", false}, {"UTJ", false}};
    historyFields = {{"?UTJ:TURNO", 2}, {"?UTJ:USUARIO", 3}, {"?UTJ:TIPO_USR", 4}, {"?UTJ:ESTADO", 5}};
    rightsControls = {"?UTJ:TURNO", "?CallLookup:2", "?UTJ:USUARIO", "?CallLookup", "?OK", "?Cancel", "?Help"};
    procedures = {{1, "KOPA2:BRWTCJCDJ"}, {2, "KOPA2:BRWUSJ"}};
    lookups = registerShiftLookups();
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
