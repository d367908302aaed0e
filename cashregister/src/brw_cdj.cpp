// Kopa2:BrwCDJ: every cash register with its control amounts and billing centre, maintained
// through the register form; "Configuracion" opens the highlighted register's configuration. It
// is also the register lookup of the shift-side register-shift form.
#include "procedures.h"
#include "register_list.h"

#include <kopa2/direct_call.h>
#include <kopa2/register_lookup.h>

namespace kopa2 {

using namespace kopa;

namespace {

class BrwCDJ : public BrowseWindow {
public:
  BrwCDJ() : BrowseWindow("Kopa2:BrwCDJ", "KOPA2044") {
    // The register form reads the reference dimensions without opening their tables.
    tables = {{"CCJ", true},  {"VGS", true},  {"TRC", false},  {"DTR", false},
              {"DTS", false}, {"DTX", false}, {"VGSD", false}, {"CDJ", false}};
    rightsControls = {"?Insert:2",         "?Change:2", "?Delete:2", "?Select", "?CDJ:CAJA",
                      "?CDJ:DESCRIPCION", "?CDJ:IDCCJ", "?Close",    "?Help",   "?Button6"};
    procedures = {{1, "KOPA2:FRMCDJ"}};
    ListSetup registers = RegisterList();
    registers.hideSelect = true;
    registers.insert = "?Insert:2";
    registers.change = "?Change:2";
    registers.remove = "?Delete:2";
    addList(std::move(registers), RegistersWithTheirCentre());
  }

  int TakeEvent() override {
    OfferConfiguration();
    int rc = BrowseWindow::TakeEvent();
    // The event may have changed the register in hand.
    OfferConfiguration();
    return rc;
  }

  int TakeAccepted() override {
    int rc = BrowseWindow::TakeAccepted();
    int c = accepted();
    if (!c || rc == StepStop || closing()) return rc;
    if (c == ctl("?Button6")) CallDirectly(*this, "KOPA2:MNUCNFCDJ");
    return rc;
  }

protected:
  // The opening is the window's first event: the configuration follows the first register.
  void openingSteps() override { Post(EventKind::OpenWindow); }

private:
  // A register's configuration needs a register in hand, and is not offered while a
  // register-shift form uses a register list as its lookup.
  void OfferConfiguration() {
    if (closing()) return;
    int button = ctl("?Button6");
    win().unhide(button);
    if (field("CDJ:CAJA").blank() || RegisterLookupActive.load(std::memory_order_relaxed) == 1) win().hide(button);
  }
};

}  // namespace

void BrwCDJ_(const Args& args) { runProcedure<BrwCDJ>(args); }

}  // namespace kopa2
