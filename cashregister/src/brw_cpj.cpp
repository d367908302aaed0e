// Kopa2:BrwCPJ: the cash concepts by code or by description, with the reference dimensions of
// the highlighted concept below them. With the select request it is the cash-concept lookup of
// the register form.
#include "procedures.h"

#include <kopa2/browse_list.h>
#include <kopa2/concept_references_browse.h>
#include <kopa2/described_list.h>

#include <memory>

namespace kopa2 {

using namespace kopa;

namespace {

class BrwCPJ : public ConceptReferencesBrowse {
public:
  BrwCPJ() : ConceptReferencesBrowse("Kopa2:BrwCPJ", "KOPA2047") {
    tables = {{"CPJ", true}, {"TRC", false}};
    rightsControls = {"?Insert:2", "?Change:2", "?Delete:2", "?Select", "?CPJ:CPTCDJ", "?CPJ:DESCRIPCION",
                      "?Insert",   "?Change",   "?Delete",   "?Close",  "?Help"};
    procedures = {{1, "KOPA2:FRMCPJ"}, {2, "KOPA2:FRMCPJR"}};
    // "Por Descripcion" is the second tab; any other tab takes the last order, by code.
    addList({.list = "?Browse:1",
             .table = "CPJ",
             .select = "?Select",
             .insert = "?Insert:2",
             .change = "?Change:2",
             .remove = "?Delete:2",
             .sortTabs = "?CurrentTab",
             .orders = {{"CPJ:CPJLLAVE1", {}, {LocatorKind::Entry, "?CPJ:DESCRIPCION", "CPJ:DESCRIPCION"}},
                        {"CPJ:CPJLLAVE", {}, {LocatorKind::Entry, "?CPJ:CPTCDJ", "CPJ:CPTCDJ"}}}});
    addList(LowerList("CPJR", "CPJR:CPJRLLAVE", "CPJR:CPTCDJ", "CPJ", "CPJR:INDICE"),
            std::make_unique<DescribedList>(Description{"TRC", "TRC:TRCLLAVE", {{"TRC:INDICE", "CPJR:INDICE"}}}));
  }

protected:
  // References are kept here only for a concept whose flag is "1".
  bool carriesReferences() override { return field("CPJ:IND_REF").clipped() == "1"; }
};

}  // namespace

void BrwCPJ_(const Args& args) { runProcedure<BrwCPJ>(args); }

}  // namespace kopa2
