// Kopa2:SlcCPB: picks a bank concept for a payment form; the references of the highlighted
// concept are shown below it.
#include "bank_concept_lists.h"
#include "procedures.h"

namespace kopa2 {

namespace {

class SlcCPB : public BrowseWindow {
public:
  SlcCPB() : BrowseWindow("Kopa2:SlcCPB", "KOPA2056") {
    selectionList = true;
    tables = {{"CPB", true}, {"TRC", false}};
    rightsControls = {"?Select", "?CPB:CPTBCO", "?CPB:DESCRIPCION", "?Close", "?Help"};
    addList(BankConceptList());
    addList(BankConceptReferenceList(), DescribedBankConceptReferences());
  }
};

}  // namespace

void SlcCPB_(const Args& args) { runProcedure<SlcCPB>(args); }

}  // namespace kopa2
