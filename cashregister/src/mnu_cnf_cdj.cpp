// Kopa2:MnuCnfCDJ: the configuration of the register its caller left in the CDJ buffer: its
// non-working days, shifts, cashiers per shift, payment forms and variables, each list working on
// that register.
#include "procedures.h"

#include <kopa2/direct_call.h>
#include <kopa2/query_window.h>

#include <kopa/zulq.h>

namespace kopa2 {

using namespace kopa;

namespace {

class MnuCnfCDJ : public QueryWindow {
public:
  MnuCnfCDJ() : QueryWindow("Kopa2:MnuCnfCDJ", "KOPA2027") {
    tables = {{"CDJ", true}};
    rightsControls = {"?Button2", "?Button3", "?Button4", "?Button5", "?Button6", "?Close"};
    helpButton = false;  // the register menu has none: F1 presses nothing
  }

  int TakeAccepted() override {
    int c = accepted();
    // The variables list shows the register's values of every register variable: they must
    // exist before it opens.
    if (c && c == ctl("?Button6") && zulq::CREARVGSD("Cajas", field("CDJ:CAJA").clipped()) == 0) return StepStop;
    int rc = QueryWindow::TakeAccepted();
    if (!c || rc == StepStop || closing()) return rc;
    OpenRegisterConfiguration(c);
    return rc;
  }

private:
  void OpenRegisterConfiguration(int button) {
    static const std::pair<const char*, const char*> lists[] = {{"?Button2", "KOPA2:BRWCDHCDJ"},
                                                                 {"?Button3", "KOPA2:BRWTCJ"},
                                                                 {"?Button4", "KOPA2:BRWUTJ"},
                                                                 {"?Button5", "KOPA2:BRWJFP"},
                                                                 {"?Button6", "KOPA2:BRWVGSDCDJ"}};
    for (auto [name, list] : lists)
      if (button == ctl(name)) CallDirectly(*this, list);
  }
};

}  // namespace

void MnuCnfCDJ_(const Args& args) { runProcedure<MnuCnfCDJ>(args); }

}  // namespace kopa2
