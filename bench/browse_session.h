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
  BrowseClass& lines();         // its list "?List" of the highlighted transaction's lines
  std::string lastCode();       // of the page shown
  std::string currentCode();    // of the highlighted row
  uint64_t statements();        // sent by the procedure thread so far

private:
  ScriptedDisplay ui_;
  std::atomic<bool> stop_{false};
};

// The transaction form opened to insert on a display of its own, a code and its description
// ("Guardada " and the code) typed: OK saves it.
void typeNewTransaction(ScriptedDisplay& ui, const std::string& code);

// The browse's page sizes, of transactions and of their template lines: what the floor reads.
size_t browsePageRows();
size_t browseLineRows();

}  // namespace kopa::bench
