#pragma once
// A browse of concepts with the reference dimensions of the highlighted concept below them (its
// second list): the reference list's update buttons are offered only while that concept carries
// references, from the window's opening on. A button the access rights took away stays away.
#include <kopa2/browse_window.h>

namespace kopa2 {

class ConceptReferencesBrowse : public BrowseWindow {
public:
  using BrowseWindow::BrowseWindow;

  int Init() override;

protected:
  // Whether the concept in the current row carries references (its buffer holds the row).
  virtual bool carriesReferences() = 0;
};

}  // namespace kopa2
