// Kopa2:SLCA_IPF: picks a concept of the user's company through the alias buffer A_IPF, leaving
// out the concept in the IPF buffer (the one whose bases are being edited).
#include "procedures.h"

#include <kopa2/browse_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

class OtherConcepts : public BrowseClass {
public:
  int ValidateRecord() override {
    if (field("A_IPF:IMPUTACION") == field("IPF:IMPUTACION")) return 2;
    return BrowseClass::ValidateRecord();
  }
};

class SlcA_IPF : public BrowseWindow {
public:
  SlcA_IPF() : BrowseWindow("Kopa2:SLCA_IPF", "KOPA2006") {
    selectionList = true;
    tables = {{"A_IPF", false}, {"IPF", true}};
    rightsControls = {"?Close", "?Help", "?A_IPF:IMPUTACION", "?Select"};
    addList({.list = "?Browse:1",
             .table = "A_IPF",
             .select = "?Select",
             .sortTabs = "?CurrentTab",
             .orders = {{"A_IPF:IPFLLAVE",
                         {{.field = "A_IPF:COMPANIA", .value = "GLO:CIAUSR"}},
                         {LocatorKind::Entry, "?A_IPF:IMPUTACION", "A_IPF:IMPUTACION"}}}},
            std::make_unique<OtherConcepts>());
  }

protected:
  void openingSteps() override { field("A_IPF:COMPANIA") = glo::CIAUSR().get(); }
};

}  // namespace

void SlcA_IPF_(const Args& args) { runProcedure<SlcA_IPF>(args); }

}  // namespace kopa2
