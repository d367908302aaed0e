#pragma once
// The row buttons of a list window, re-evaluated on every reset of the window, after its lists:
// a highlight that moves, a list that refills or empties, and the buttons follow.
#include <kopa/cl/browse.h>
#include <kopa/rt/window.h>

#include <functional>
#include <vector>

namespace kopa2 {

class RowButtons : public kopa::WindowComponent {
public:
  struct Entry {
    int button;
    const kopa::BrowseClass* list;
    std::function<bool()> condition;
  };
  RowButtons(kopa::Window& window, std::vector<Entry> entries) : window_(window), entries_(std::move(entries)) {}

  void Reset(bool) override;

private:
  kopa::Window& window_;
  std::vector<Entry> entries_;
};

}  // namespace kopa2
