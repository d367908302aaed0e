// Kopa2:SlcCnv: every agreement, by code or by description, to pick one; the pick is left in the
// CNV buffer.
#include "procedures.h"

#include <kopa2/browse_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

class SlcCnv : public BrowseWindow {
public:
  SlcCnv() : BrowseWindow("Kopa2:SlcCnv", "KOPA2077") {
    selectionList = true;
    tables = {{"CNV", true}};
    rightsControls = {"?Select:2", "?CNV:CONVENIO", "?CNV:DESCRIPCION", "?Close", "?Help"};
    addList({.list = "?BROWSE:1",
             .table = "CNV",
             .select = "?SELECT:2",
             .hideSelect = true,
             .sortTabs = "?CURRENTTAB",
             .orders = {{"CNV:CNVLLAVE1", {}, {LocatorKind::Entry, "?CNV:DESCRIPCION", "CNV:DESCRIPCION"}},
                        {"CNV:CNVLLAVE", {}, {LocatorKind::Entry, "?CNV:CONVENIO", "CNV:CONVENIO"}}}});
  }
};

}  // namespace

void SlcCnv_(const Args& args) { runProcedure<SlcCnv>(args); }

}  // namespace kopa2
