#pragma once
// The transaction browse opened again and again on one procedure thread, as the host's menu
// opens it, and driven through the scripted display as a user drives it.
#include <kopa/cl/browse.h>
#include <kopa/rt/scripted_display.h>

#include <atomic>

namespace kopa::bench {

class BrowseSession {
public:
  BrowseSession();
  ~BrowseSession();
  ScriptedDisplay& ui() { return ui_; }
  BrowseClass& transactions();  // the list "?Browse:1" of the open window
  std::string lastCode();       // of the page shown
  std::string currentCode();    // of the highlighted row

private:
  ScriptedDisplay ui_;
  std::atomic<bool> stop_{false};
};

// The browse's page size: what the floor reads per page.
size_t browsePageRows();

}  // namespace kopa::bench
