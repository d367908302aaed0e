// Kopa2:BrwCPD: the company's deferral concepts with the reference dimensions of the highlighted
// concept below them. It is also the concept lookup of the deferral template lines.
#include <kopa2/browse_list.h>
#include <kopa2/button_gate.h>
#include <kopa2/deferrals.h>
#include <kopa2/described_list.h>

namespace kopa2 {

using namespace kopa;

namespace {

class BrwCPD : public BrowseWindow {
public:
  BrwCPD() : BrowseWindow("Kopa2:BrwCPD", "KOPA2060") {
    tables = {{"CPD", true}, {"TRC", false}};
    rightsControls = {"?Select:2",         "?Insert:3", "?Change:3", "?Delete:3", "?CPD:CONCEPTO", "?CPD:DESCRIPCION",
                      "?Close",            "?Help",     "?Insert",   "?Change",   "?Delete"};
    procedures = {{1, "KOPA2:FRMCPD"}, {2, "KOPA2:FRMCPDR"}};

    ListRange company{.field = "CPD:COMPANIA", .value = "GLO:CIAUSR"};
    addList(BrowseList("CPD", {{"CPD:CPDLLAVE1", {company}, {LocatorKind::Entry, "?CPD:DESCRIPCION", "CPD:DESCRIPCION"}},
                               {"CPD:CPDLLAVE", {company}, {LocatorKind::Entry, "?CPD:CONCEPTO", "CPD:CONCEPTO"}}}));
    addList({.list = "?List",
             .table = "CPDR",
             .insert = "?Insert",
             .change = "?Change",
             .remove = "?Delete",
             .orders = {{"CPDR:CPDRLLAVE",
                         {{.field = "CPDR:CONCEPTO", .parent = "CPD"}},
                         {LocatorKind::Step, "", "CPDR:INDICE"}}},
             .toolbar = true},
            std::make_unique<DescribedList>(Description{"TRC", "TRC:TRCLLAVE", {{"TRC:INDICE", "CPDR:INDICE"}}}));
  }

  int TakeEvent() override {
    int rc = BrowseWindow::TakeEvent();
    gateReferenceButtons();
    return rc;
  }

protected:
  void openingSteps() override {
    field("CPD:COMPANIA") = glo::CIAUSR().get();
    // The opening is the window's first event: the reference buttons follow the first concept.
    Post(EventKind::OpenWindow);
  }

private:
  // References only for a concept that carries them. What the rights disabled stays disabled.
  void gateReferenceButtons() {
    if (closing()) return;
    GateButtons(*this, {"?Insert", "?Change", "?Delete"}, readNumber(field("CPD:IND_REF").clipped()) != 0);
  }
};

}  // namespace

void BrwCPD_(const Args& args) { runProcedure<BrwCPD>(args); }

}  // namespace kopa2
