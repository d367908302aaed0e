#include <kopa2/button_gate.h>
#include <kopa2/concept_references_browse.h>

namespace kopa2 {

using namespace kopa;

int ConceptReferencesBrowse::TakeEvent() {
  int rc = BrowseWindow::TakeEvent();
  if (!closing()) GateButtons(*this, {"?Insert", "?Change", "?Delete"}, carriesReferences());
  return rc;
}

void ConceptReferencesBrowse::openingSteps() {
  BrowseWindow::openingSteps();
  // The opening is the window's first event: the buttons follow the first concept.
  Post(EventKind::OpenWindow);
}

}  // namespace kopa2
