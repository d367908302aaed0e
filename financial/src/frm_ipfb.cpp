// Kopa2:FrmIPFB: one imputation base of the financial concept highlighted in the concept browse
// (the browse has set the company and the concept of a new row). The base is another concept of
// the company, read through the alias buffer so that the IPF buffer keeps the concept.
#include "procedures.h"

#include <kopa2/procedure_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

class FrmIPFB : public FormWindow {
public:
  FrmIPFB() : FormWindow("Kopa2:FrmIPFB", "KOPA2007", "IPFB") {
    tables = {{"A_IPF", false}, {"IPF", true}, {"TRC", false}};
    historyFields = {{"?IPFB:COMPANIA", 1}, {"?IPFB:IMPUTACION", 2}, {"?IPFB:IMPUTACIONB", 3}};
    rightsControls = {"?IPFB:IMPUTACIONB", "?CallLookup", "?OK", "?Cancel", "?Help"};
    procedures = {{1, "KOPA2:SLCA_IPF"}};
    // Read through the alias: the IPF buffer keeps the concept whose bases these are.
    lookups = {{.entry = "?IPFB:IMPUTACIONB",
                .button = "?CallLookup",
                .table = "A_IPF",
                .key = "A_IPF:IPFLLAVE",
                .code = "A_IPF:IMPUTACION",
                .list = 1}};
  }

  int TakeAccepted() override {
    int c = accepted();
    int rc = FormWindow::TakeAccepted();
    if (!c || rc == StepStop || closing()) return rc;
    if (c == ctl("?IPFB:IMPUTACIONB") && isOwnBase()) return refuseOwnBase();
    return rc;
  }

  int TakeCompleted() override {
    // Also when the entry could not be accepted again (disabled by the access rights).
    if (isOwnBase()) return refuseOwnBase();
    return FormWindow::TakeCompleted();
  }

private:
  bool isOwnBase() {
    return !field("IPFB:IMPUTACIONB").blank() && field("IPFB:IMPUTACIONB") == field("IPFB:IMPUTACION");
  }

  int refuseOwnBase() {
    message("Un concepto no puede ser base de imputación de sí mismo: elija otro concepto.", win().title,
            MessageIcon::Exclamation, ButtonOk, ButtonOk);
    win().select(ctl("?IPFB:IMPUTACIONB"));
    return StepStop;
  }
};

}  // namespace

void FrmIPFB_(const Args& args) { runProcedure<FrmIPFB>(args); }

}  // namespace kopa2
