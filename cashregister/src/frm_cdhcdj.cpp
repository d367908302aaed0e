// Kopa2:FrmCDHCDJ: one non-working day of the register in hand; the date is typed or picked with
// the calendar, the register comes from the list.
#include "procedures.h"

#include <kopa2/date_picker.h>
#include <kopa2/procedure_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

class FrmCDHCDJ : public FormWindow {
public:
  FrmCDHCDJ() : FormWindow("Kopa2:FrmCDHCDJ", "KOPA2025", "CDH") {
    tables = {{"CDH", true}};
    historyFields = {{"?CDH:CAJA", 1}, {"?CDH:FECHA", 2}};
    rightsControls = {"?CDH:CAJA", "?CDH:FECHA", "?Button4", "?OK", "?Cancel", "?Help"};
  }

  int TakeAccepted() override {
    int rc = FormWindow::TakeAccepted();
    if (rc == StepStop || closing()) return rc;
    if (accepted() && accepted() == ctl("?Button4")) PickDate(*this, "CDH:FECHA");
    return rc;
  }
};

}  // namespace

void FrmCDHCDJ_(const Args& args) { runProcedure<FrmCDHCDJ>(args); }

}  // namespace kopa2
