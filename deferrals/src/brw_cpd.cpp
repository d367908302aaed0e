// Kopa2:BrwCPD: the company's deferral concepts with the reference dimensions of the highlighted
// concept below them. It is also the concept lookup of the deferral template lines.
#include "procedures.h"

#include <kopa2/browse_list.h>
#include <kopa2/concept_references_browse.h>
#include <kopa2/described_list.h>

namespace kopa2 {

using namespace kopa;

namespace {

class BrwCPD : public ConceptReferencesBrowse {
public:
  BrwCPD() : ConceptReferencesBrowse("Kopa2:BrwCPD", "KOPA2060") {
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

protected:
  void openingSteps() override {
    field("CPD:COMPANIA") = glo::CIAUSR().get();
    ConceptReferencesBrowse::openingSteps();
  }
  // References only for a concept that carries them.
  bool carriesReferences() override { return readNumber(field("CPD:IND_REF").clipped()) != 0; }
};

}  // namespace

void BrwCPD_(const Args& args) { runProcedure<BrwCPD>(args); }

}  // namespace kopa2
