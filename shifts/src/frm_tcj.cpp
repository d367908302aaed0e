// Kopa2:FrmTCJ: the form on one shift of the register in the CDJ buffer; the register is the
// list's, the shift is looked up among the shifts.
#include "procedures.h"
#include "shift_descriptions.h"

#include <kopa2/procedure_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

class FrmTCJ : public FormWindow {
public:
  FrmTCJ() : FormWindow("Kopa2:FrmTCJ", "KOPA2030", "TCJ") {
    tables = {{"CCJ", true}, {"TUJ", false}, {"CDJ", false}, {"TCJ", false}};
    historyFields = {{"?TCJ:TURNO", 2}, {"?TCJ:IND_CHG_FEC", 3}};
    rightsControls = {"?TCJ:TURNO", "?CallLookup", "?OK", "?Cancel", "?Help"};
    procedures = {{1, "KOPA2:BRWTUJ"}};
    lookups = {{.entry = "?TCJ:TURNO",
                .button = "?CallLookup",
                .table = "TUJ",
                .key = "TUJ:TUJLLAVE",
                .code = "TUJ:TURNO",
                .list = 1,
                // A list left without a pick leaves the row it last highlighted: the name shown
                // is read again by the code kept.
                .cancelled = [](ProcedureWindow& w) {
                  FetchShift(field("TCJ:TURNO"));
                  w.Display();
                }}};
  }

  void Ask() override {
    FetchShift(field("TCJ:TURNO"));
    Display();
    FormWindow::Ask();
  }
};

}  // namespace

void FrmTCJ_(const Args& args) { runProcedure<FrmTCJ>(args); }

}  // namespace kopa2
