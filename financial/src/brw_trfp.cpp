// Kopa2:BrwTRFP: the distribution processes of the template line in the TRFI buffer.
#include "procedures.h"

#include <kopa2/browse_list.h>
#include <kopa2/described_list.h>
#include <kopa2/description_row.h>

#include <kopa/cl/errors.h>
#include <kopa/zulq.h>

namespace kopa2 {

using namespace kopa;
using zulq::FNSQLFMT;

namespace {

class BrwTRFP : public BrowseWindow {
public:
  BrwTRFP() : BrowseWindow("Kopa2:BrwTRFP", "KOPA2074") {
    tables = {{"IPF", true}, {"PDR", true}, {"TRFP", false}};
    rightsControls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?TRFP:PROCESO", "?Close", "?Help"};
    procedures = {{1, "KOPA2:FRMTRFP"}};
    // A process that no longer exists shows a blank description.
    addList(BrowseList("TRFP", {{"TRFP:TRFPLLAVE", {}, {LocatorKind::Entry, "?TRFP:PROCESO", "TRFP:PROCESO"}}}),
            std::make_unique<DescribedList>(Description{"PDR", "PDR:PDRLLAVE", {{"PDR:PROCESO", "TRFP:PROCESO"}}}));
  }

  int Init() override {
    if (int rc = BrowseWindow::Init(); rc != StepGoOn) return rc;
    ApplyTemplateLineFilter();
    return StepGoOn;
  }

protected:
  void openingSteps() override {
    FetchDescriptionRow("IPF", "IPF:IPFLLAVE",
                        {{"IPF:COMPANIA", field("TRFI:COMPANIA")}, {"IPF:IMPUTACION", field("TRFI:IMPUTACION")}});
  }

private:
  // The list holds the rows of the template line only; it is set before the list's first page.
  void ApplyTemplateLineFilter() {
    std::string filter = "COMPANIA = " + FNSQLFMT(field("TRFI:COMPANIA").str()) + " AND " +
                         "TRANSACCION = " + FNSQLFMT(field("TRFI:TRANSACCION").str()) + " AND " +
                         "IMPUTACION = " + FNSQLFMT(field("TRFI:IMPUTACION").str()) + " AND " +
                         "ITEM = " + FNSQLFMT(std::to_string(field("TRFI:ITEM").integer()));
    DataStatus st = browse(1).SetFilter(clip(filter));
    if (!st) {
      // Without its filter the list would show, change and delete every line's processes.
      ModuleErrors().ThrowData(ErrorClass::FetchFailed, Catalog::instance().table("TRFP"), st);
      browse(1).SetFilter(kNoRows);
    }
    Reset(true);
  }

  static constexpr const char* kNoRows = "1 = 0";
};

}  // namespace

void BrwTRFP_(const Args& args) { runProcedure<BrwTRFP>(args); }

}  // namespace kopa2
