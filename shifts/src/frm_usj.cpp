// Kopa2:FrmUSJ: the form on one cashier. The password entry edits a text of the form's own: a
// typed password is stored only in the security module's protected form, and the entry never
// shows the stored credential.
#include "procedures.h"

#include <kopa2/procedure_window.h>

#include <kopa/waq55.h>

namespace kopa2 {

using namespace kopa;

namespace {

// What the password entry holds while the cashier has a credential. Lower case, so that no
// password typed into the upper-case entry can be taken for it.
constexpr const char* kCredentialMask = "xxxxxxxx";

class FrmUSJ : public FormWindow {
public:
  FrmUSJ() : FormWindow("Kopa2:FrmUSJ", "KOPA2032", "USJ") {
    locals.declare("LOC:PASSWORD", cstring(9));
    tables = {{"USJ", true}};
    // The password entry recalls nothing: a credential is one person's and never passes to the
    // next cashier, who has none until one is typed.
    historyFields = {{"?USJ:USUARIO", 1}, {"?USJ:NOMBRE", 3}, {"?USJ:GRUPO", 4}, {"?USJ:IDADMINISTRADOR", 6}};
    rightsControls = {"?USJ:USUARIO", "?USJ:IDPASSWORD", "?USJ:NOMBRE", "?USJ:GRUPO", "?OK", "?Cancel", "?Help"};
  }

  int TakeAccepted() override {
    int rc = FormWindow::TakeAccepted();
    if (rc == StepStop || closing()) return rc;
    if (accepted() && accepted() == ctl("?USJ:IDPASSWORD") && !completing()) takePassword();
    return rc;
  }

protected:
  void openingSteps() override { showCredential(); }

private:
  void takePassword() {
    Value& typed = locals["LOC:PASSWORD"];
    if (typed == kCredentialMask) return;
    field("USJ:IDPASSWORD") = typed.blank() ? std::string() : waq55::protect(typed.clipped());
    showCredential();
  }

  void showCredential() {
    locals["LOC:PASSWORD"] = field("USJ:IDPASSWORD").blank() ? "" : kCredentialMask;
    win().display(ctl("?USJ:IDPASSWORD"));
  }
};

}  // namespace

void FrmUSJ_(const Args& args) { runProcedure<FrmUSJ>(args); }

}  // namespace kopa2
