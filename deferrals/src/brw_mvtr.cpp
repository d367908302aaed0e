// Kopa2:BrwMVTR: the reference records of one transfer movement, named by its consecutive (the
// procedure's optional argument), maintained through Kopa2:FrmMVTR.
#include "procedures.h"

#include <kopa2/browse_list.h>
#include <kopa2/list_filter.h>
#include <kopa2/resizable_window.h>

#include <kopa/zulq.h>

namespace kopa2 {

using namespace kopa;
using zulq::FNSQLFMT;

namespace {

ListSetup movementReferences() {
  ListSetup s = BrowseList("MVTR", {{"MVTR:MVTRLLAVE", {}, {LocatorKind::Step, "", "MVTR:COMPANIA"}}});
  s.view = "?VIEW:3";
  s.insert = "?INSERT:4";
  s.change = "?CHANGE:4";
  s.remove = "?DELETE:4";
  return s;
}

class BrwMVTR : public Resizable<BrowseWindow> {
public:
  BrwMVTR() : Resizable("Kopa2:BrwMVTR", "KOPA2076") {
    tables = {{"MVTR", true}};
    rightsControls = {"?Select:2", "?View:3", "?Insert:4", "?Change:4", "?Delete:4", "?Close", "?Help"};
    procedures = {{1, "KOPA2:FRMMVTR"}};
    addList(movementReferences());
  }

  int Init() override {
    if (int rc = Resizable::Init(); rc != StepGoOn) return rc;
    ApplyMovementFilter();
    return StepGoOn;
  }

private:
  // The consecutive reaches the filter only as a quoted literal. Rows of every company that
  // carry it are listed: the filter names no company.
  void ApplyMovementFilter() {
    const std::string consecutive = args.empty() ? std::string() : clip(args.front());
    NarrowList(browse(1), "CNSMVT = " + FNSQLFMT(consecutive));
    Reset(true);
  }
};

}  // namespace

void BrwMVTR_(const Args& args) { runProcedure<BrwMVTR>(args); }

}  // namespace kopa2
