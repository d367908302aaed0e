// Kopa2:FrmUTJTCJ: the cashier highlighted in the cashiers' window on a register shift, picked
// among the shifts and the registers that work them; the register comes from the register shift.
#include "assignment_form.h"
#include "procedures.h"
#include "shift_descriptions.h"

namespace kopa2 {

using namespace kopa;

namespace {

class FrmUTJTCJ : public AssignmentForm {
public:
  FrmUTJTCJ() : AssignmentForm("Kopa2:FrmUTJTCJ", "KOPA2054") {
    tables = {{"CDJ", true}, {"TCJ", false}, {"USJ", false}, {"TUJ", false}, {"UTJ", false}};
    historyFields = {{"?UTJ:CAJA", 1}, {"?UTJ:TURNO", 2}, {"?UTJ:TIPO_USR", 4}, {"?UTJ:ESTADO", 5}};
    rightsControls = {"?UTJ:CAJA", "?UTJ:TURNO", "?CallLookup:2", "?OK", "?Cancel", "?Help"};
    procedures = {{1, "KOPA2:BRWTUJTCJ"}};
    // A picker left without a pick leaves the assignment on its register and shift.
    lookups = RegisterShiftLookups(RefreshShiftDescriptions);
  }

  void Ask() override {
    RefreshShiftDescriptions(*this);
    AssignmentForm::Ask();
  }
};

}  // namespace

void FrmUTJTCJ_(const Args& args) { runProcedure<FrmUTJTCJ>(args); }

}  // namespace kopa2
