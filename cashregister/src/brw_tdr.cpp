// Kopa2:BrwTDR: the collection types by type or by description, only those of the class the
// caller wants when it set one.
#include <kopa2/browse_list.h>

#include "collection_class.h"
#include "procedures.h"

namespace kopa2 {

using namespace kopa;

namespace {

class TypesOfTheWantedClass : public BrowseClass {
public:
  int ValidateRecord() override {
    std::string wanted = WantedCollectionClass();
    if (!wanted.empty() && upper(field("TDR:CLASE").clipped()) != wanted) return 2;
    return BrowseClass::ValidateRecord();
  }
};

class BrwTDR : public BrowseWindow {
public:
  BrwTDR() : BrowseWindow("Kopa2:BrwTDR", "KOPA2024") {
    tables = {{"TDR", true}};
    rightsControls = {"?Select:2", "?Insert:3",        "?Change:3", "?Delete:3",
                      "?TDR:TIPO", "?TDR:DESCRIPCION", "?Close",    "?Help"};
    procedures = {{1, "KOPA2:FRMTDR"}};
    // The second tab by description; the first by class and type, where a type typed in its
    // locator is looked for within the class of the highlighted row.
    addList(BrowseList("TDR", {{"TDR:TDRLLAVE1", {}, {LocatorKind::Entry, "?TDR:DESCRIPCION", "TDR:DESCRIPCION"}},
                               {"TDR:TDRLLAVE", {}, {LocatorKind::Entry, "?TDR:TIPO", "TDR:TIPO"}}}),
            std::make_unique<TypesOfTheWantedClass>());
  }
};

}  // namespace

void BrwTDR_(const Args& args) { runProcedure<BrwTDR>(args); }

}  // namespace kopa2
