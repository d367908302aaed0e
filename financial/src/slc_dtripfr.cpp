// Kopa2:SlcDTRIPFR: picks a dimension definition among those the concept of the template line in
// TRFI's buffer references (a reference row of its concept, with a blank origin).
#include <kopa2/browse_window.h>
#include <kopa2/financial.h>

#include <kopa/cl/file_manager.h>
#include <kopa/cl/resizer.h>

namespace kopa2 {

using namespace kopa;

namespace {

class ReferencedDefinitions : public BrowseClass {
public:
  int ValidateRecord() override {
    buffer("IPFR").clear();
    field("IPFR:COMPANIA") = field("TRFI:COMPANIA");
    field("IPFR:IMPUTACION") = field("TRFI:IMPUTACION");
    field("IPFR:INDICE") = field("DTR:INDICE");
    if (Access("IPFR").Fetch("IPFR:IPFRLLAVE") != 0) return 2;
    return BrowseClass::ValidateRecord();
  }
};

class SlcDTRIPFR : public BrowseWindow {
public:
  SlcDTRIPFR() : BrowseWindow("Kopa2:SlcDTRIPFR", "KOPA2079") {
    selectionList = true;
    tables = {{"DTR", false}, {"IPFR", false}};
    rightsControls = {"?Select:2", "?Close", "?Help"};
    // "Por Descripción" (the second tab) lists by description; the first tab by name.
    addList({.list = "?Browse:1",
             .table = "DTR",
             .select = "?Select:2",
             .hideSelect = true,
             .sortTabs = "?CurrentTab",
             .orders = {{"DTR:DTRLLAVE1", {}, {LocatorKind::Step, "", "DTR:DESCRIPCION"}},
                        {"DTR:DTRLLAVE", {}, {LocatorKind::Step, "", "DTR:INDICE"}}}},
            std::make_unique<ReferencedDefinitions>());
  }

  int Init() override {
    int rc = BrowseWindow::Init();
    // After the position was restored: the window keeps the size it was left at.
    if (rc == StepGoOn) WindowResizer.Resize();
    return rc;
  }

protected:
  void openingSteps() override {
    WindowResizer.Init(*this);
    AddItem(&WindowResizer);
  }

private:
  WindowResizeClass WindowResizer;
};

}  // namespace

void SlcDTRIPFR_(const Args& args) { runProcedure<SlcDTRIPFR>(args); }

}  // namespace kopa2
