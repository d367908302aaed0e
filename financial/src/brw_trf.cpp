// Kopa2:BrwTRF: the company's financial transactions with the template lines of the highlighted
// transaction below them.
#include "procedures.h"

#include <kopa2/browse_list.h>
#include <kopa2/described_list.h>

#include <kopa/procedures.h>

namespace kopa2 {

using namespace kopa;

namespace {

class BrwTRF : public BrowseWindow {
public:
  BrwTRF() : BrowseWindow("Kopa2:BrwTRF", "KOPA2002") {
    // As wide as the user's company: a shorter local would list another company's rows.
    locals.declare("LOC:COMPANIA", cstring(21));
    tables = {{"IPF", true}};
    rightsControls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Insert", "?Change",
                      "?Delete", "?Button10", "?Close", "?Help", "?TRF:TRANSACCION", "?TRF:DESCRIPCION"};
    procedures = {{1, "KOPA2:FRMTRF"}, {2, "KOPA2:FRMTRFI"}};

    ListRange company{"TRF:COMPANIA", "LOC:COMPANIA"};
    addList(BrowseList("TRF", {{"TRF:TRFLLAVE1", {company}, {LocatorKind::Entry, "?TRF:DESCRIPCION", "TRF:DESCRIPCION"}},
                               {"TRF:TRFLLAVE", {company}, {LocatorKind::Entry, "?TRF:TRANSACCION", "TRF:TRANSACCION"}}}));
    // The template lines show their concept's description, read by the user's company.
    addList(LowerList("TRFI", "TRFI:TRFILLAVE", "TRFI:TRANSACCION", "TRF", "TRFI:IMPUTACION"),
            std::make_unique<DescribedList>(Description{"IPF", "IPF:IPFLLAVE", {{"IPF:IMPUTACION", "TRFI:IMPUTACION"}}}));
    // "Distribución" follows the highlighted template line, also when the transaction changes.
    rowButtons = {{"?Button10", "?List", [] { return kopa::field("TRFI:IND_DISTRIBUIR").integer() == 1; }}};
  }

protected:
  void openingSteps() override { locals["LOC:COMPANIA"] = glo::CIAUSR().get(); }

  int TakeAccepted() override {
    int rc = BrowseWindow::TakeAccepted();
    if (accepted() && accepted() == ctl("?Button10")) {
      Update();
      callProcedure("KOPA2:BRWTRFP");
    }
    return rc;
  }
};

}  // namespace

void BrwTRF_(const std::vector<std::string>& args) { runProcedure<BrwTRF>(args); }

}  // namespace kopa2
