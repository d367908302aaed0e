/*
 * Ties the second list to carriesReferences() before the base Init sets the lists up.
 */
#include <kopa2/concept_references_browse.h>

namespace kopa2 {

int ConceptReferencesBrowse::Init() {
  browse(2).OfferedWhile = [this] { return carriesReferences(); };
  return BrowseWindow::Init();
}

}  // namespace kopa2
