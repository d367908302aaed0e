// Kopa2:FrmUTJTCJ: the cashier highlighted in the cashiers' window on a register shift, picked
// among the shifts and the registers that work them; the register comes from the register shift.
#include "assignment_form.h"
#include "shift_descriptions.h"

#include <kopa2/shifts.h>

namespace kopa2 {

using namespace kopa;

namespace {

// A typed shift is the register shift of the assignment's own register: a register shift of
// whatever register the buffer last held would move the cashier to that register unseen.
CodeLookup registerShift() {
  return {.field = "UTJ:TURNO",
          .table = "TCJ",
          .key = "TCJ:TCJLLAVE",
          .code = "TCJ:TURNO",
          .primes = {{"TCJ:CAJA", "UTJ:CAJA"}},
          .list = 1,
          .followUp = TakeRegisterFromShift};
}

std::vector<CodeLookup> registerShiftLookups() {
  CodeLookup typed = registerShift();
  typed.entry = "?UTJ:TURNO";
  CodeLookup button = registerShift();
  button.button = "?CallLookup:2";
  // A picker left without a pick leaves the assignment on its register and shift.
  button.cancelled = RefreshShiftDescriptions;
  return {typed, button};
}

class FrmUTJTCJ : public AssignmentForm {
public:
  FrmUTJTCJ() : AssignmentForm("Kopa2:FrmUTJTCJ", "KOPA2054") {
    tables = {{"CDJ", true}, {"TCJ", false}, {"USJ", false}, {"TUJ", false}, {"UTJ", false}};
    historyFields = {{"?UTJ:CAJA", 1}, {"?UTJ:TURNO", 2}, {"?UTJ:TIPO_USR", 4}, {"?UTJ:ESTADO", 5}};
    rightsControls = {"?UTJ:CAJA", "?UTJ:TURNO", "?CallLookup:2", "?OK", "?Cancel", "?Help"};
    procedures = {{1, "KOPA2:BRWTUJTCJ"}};
    lookups = registerShiftLookups();
  }

  void Ask() override {
    RefreshShiftDescriptions(*this);
    AssignmentForm::Ask();
  }
};

}  // namespace

void FrmUTJTCJ_(const Args& args) { runProcedure<FrmUTJTCJ>(args); }

}  // namespace kopa2
