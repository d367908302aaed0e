// Kopa2:BrwTRF: the company's financial transactions with the template lines of the highlighted
// transaction below them.
#include <kopa2/browse_window.h>
#include <kopa2/financial.h>

#include <kopa/cl/file_manager.h>
#include <kopa/procedures.h>

namespace kopa2 {

using namespace kopa;

namespace {

// The template lines show their concept's description, read by the user's company.
class TemplateLines : public BrowseClass {
public:
  void SetQueueRecord() override {
    Record& ipf = kopa::buffer("IPF");
    ipf.clear();
    kopa::field("IPF:COMPANIA") = glo::CIAUSR().get();
    kopa::field("IPF:IMPUTACION") = kopa::field("TRFI:IMPUTACION");
    if (Access("IPF").TryFetch("IPF:IPFLLAVE") != 0) ipf.clear();
    BrowseClass::SetQueueRecord();
  }
};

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
    addList({.list = "?Browse:1",
             .table = "TRF",
             .select = "?Select:2",
             .hideSelect = true,
             .insert = "?Insert:3",
             .change = "?Change:3",
             .remove = "?Delete:3",
             .sortTabs = "?CurrentTab",
             .orders = {{"TRF:TRFLLAVE1", {company}, {LocatorKind::Entry, "?TRF:DESCRIPCION", "TRF:DESCRIPCION"}},
                        {"TRF:TRFLLAVE", {company}, {LocatorKind::Entry, "?TRF:TRANSACCION", "TRF:TRANSACCION"}}}});
    addList({.list = "?List",
             .table = "TRFI",
             .insert = "?Insert",
             .change = "?Change",
             .remove = "?Delete",
             .orders = {{"TRFI:TRFILLAVE",
                         {{.field = "TRFI:TRANSACCION", .parent = "TRF"}},
                         {LocatorKind::Step, "", "TRFI:IMPUTACION"}}}},
            std::make_unique<TemplateLines>());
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
