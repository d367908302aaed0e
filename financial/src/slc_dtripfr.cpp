// Kopa2:SlcDTRIPFR: picks a dimension definition among those the concept of the template line in
// TRFI's buffer references (a reference row of its concept, with a blank origin).
#include "procedures.h"

#include <kopa2/browse_window.h>
#include <kopa2/resizable_window.h>

#include <kopa/cl/file_manager.h>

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

class SlcDTRIPFR : public Resizable<BrowseWindow> {
public:
  SlcDTRIPFR() : Resizable("Kopa2:SlcDTRIPFR", "KOPA2079") {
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
};

}  // namespace

void SlcDTRIPFR_(const Args& args) { runProcedure<SlcDTRIPFR>(args); }

}  // namespace kopa2
