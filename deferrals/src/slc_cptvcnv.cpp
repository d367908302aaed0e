// Kopa2:SlcCPTVcnv: the concepts of the agreement in the CNV buffer, each with its name in the
// concept table, and the variables of the highlighted concept in that agreement; the picked
// concept is left in the CPTV buffer.
#include "procedures.h"

#include <kopa2/browse_window.h>
#include <kopa2/described_list.h>

#include <kopa/rt/display.h>
#include <kopa/rt/picture.h>

namespace kopa2 {

using namespace kopa;

namespace {

// The concepts offer no insert, change or delete from their popup menu.
class AgreementConcepts : public DescribedList {
public:
  AgreementConcepts() : DescribedList({"CPT", "CPT:CPTLLAVE", {{"CPT:CONCEPTO", "CPTV:CONCEPTO"}}}) {}
  void SetAlerts() override {
    EDITVIAPOPUP = false;
    DescribedList::SetAlerts();
  }
};

// A date variable shows its stored day number as a date.
class ConceptVariables : public BrowseClass {
public:
  explicit ConceptVariables(Value& shown) : shown_(shown) {}
  void SetQueueRecord() override {
    if (sameTextNoCase(field("CVRV:TP_VARIABLE").clipped(), "Fecha"))
      shown_ = formatDate(static_cast<int64_t>(readNumber(field("CVRV:DATO").clipped())), Picture::parse("@D6."));
    else
      shown_ = field("CVRV:DATO");
    BrowseClass::SetQueueRecord();
  }

private:
  Value& shown_;
};

class SlcCPTVcnv : public BrowseWindow {
public:
  SlcCPTVcnv() : BrowseWindow("Kopa2:SlcCPTVcnv", "KOPA2078") {
    selectionList = true;
    tables = {{"CNV", true}, {"CPT", false}};
    rightsControls = {"?Close", "?Help", "?CPTV:CPTCNV", "?Select"};
    Value& shownValue = locals.declare("LOC:DATO", cstring(21));
    addList({.list = "?BROWSE:1",
             .table = "CPTV",
             .select = "?SELECT",
             .orders = {{"CPTV:CPTVLLAVE1",
                         {{.field = "CPTV:CONVENIO", .parent = "CNV"}}}}},
            std::make_unique<AgreementConcepts>());
    // Ranged on the highlighted concept within its own agreement.
    addList({.list = "?LIST",
             .table = "CVRV",
             .orders = {{"CVRV:CVRVLLAVE",
                         {{.field = "CVRV:CONCEPTO", .parent = "CPTV"}},
                         {LocatorKind::Step, "", "CVRV:CONVENIO"}}}},
            std::make_unique<ConceptVariables>(shownValue));
  }

  int Init() override {
    int rc = BrowseWindow::Init();
    if (rc != StepGoOn) return rc;
    if (!field("CNV:CONVENIO").blank()) return rc;
    message("Defina Convenio", "Atención", MessageIcon::Exclamation, ButtonOk, ButtonOk);
    return StepAbort;
  }

  // The concept entry is the list's locator: what is typed there is sought among the concept
  // codes, although the entry shows the agreement's own code of the highlighted concept.
  int TakeAccepted() override {
    int rc = BrowseWindow::TakeAccepted();
    if (!accepted() || accepted() != ctl("?CPTV:CPTCNV") || closing()) return rc;
    browse(1).Locate(field("CPTV:CONCEPTO"), field("CPTV:CPTCNV").clipped());
    return rc;
  }
};

}  // namespace

void SlcCPTVcnv_(const Args& args) { runProcedure<SlcCPTVcnv>(args); }

}  // namespace kopa2
