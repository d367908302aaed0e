// Kopa2:BrwCPB: the bank concepts, with the reference dimensions of the highlighted concept
// below them. With the select request it is the bank-concept lookup of the reconciliation
// equivalences.
#include "bank_concept_lists.h"
#include "procedures.h"

#include <kopa2/concept_references_browse.h>

namespace kopa2 {

using namespace kopa;

namespace {

class BrwCPB : public ConceptReferencesBrowse {
public:
  BrwCPB() : ConceptReferencesBrowse("Kopa2:BrwCPB", "KOPA2013") {
    tables = {{"CPB", true}, {"TRC", false}};
    rightsControls = {"?Insert:2", "?Change:2", "?Delete:2", "?Select", "?CPB:CPTBCO", "?CPB:DESCRIPCION",
                      "?Insert", "?Change", "?Delete", "?Close", "?Help"};
    procedures = {{1, "KOPA2:FRMCPB"}, {2, "KOPA2:FRMCPBR"}};
    ListSetup concepts = BankConceptList();
    concepts.insert = "?Insert:2";
    concepts.change = "?Change:2";
    concepts.remove = "?Delete:2";
    addList(concepts);
    ListSetup references = BankConceptReferenceList();
    references.insert = "?Insert";
    references.change = "?Change";
    references.remove = "?Delete";
    addList(references, DescribedBankConceptReferences());
  }

protected:
  // References are kept only for a concept that carries them.
  bool carriesReferences() override { return readNumber(field("CPB:IND_REF").clipped()) != 0; }
};

}  // namespace

void BrwCPB_(const Args& args) { runProcedure<BrwCPB>(args); }

}  // namespace kopa2
