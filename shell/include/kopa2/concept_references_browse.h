#pragma once
// A browse of concepts with the reference dimensions of the highlighted concept below them: the
// reference buttons "?Insert", "?Change" and "?Delete" are offered only while that concept
// carries references, from the window's opening on and after each of its events. A button the
// access rights took away stays away (GateButtons).
#include <kopa2/browse_window.h>

namespace kopa2 {

class ConceptReferencesBrowse : public BrowseWindow {
public:
  using BrowseWindow::BrowseWindow;

  int TakeEvent() override;

protected:
  void openingSteps() override;
  // Whether the concept in the current row carries references (its buffer holds the row).
  virtual bool carriesReferences() = 0;
};

}  // namespace kopa2
