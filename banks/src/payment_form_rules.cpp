/*
 * Redraws the financial payment form from its current codes. ApplyPaymentFormRules first puts the
 * controls back to a common starting state, then lets the credit handling, the bank movement and
 * the deposit check narrow it, and settles the bank relation last because those steps may change
 * it. The record previous_ tells which code is new, and BankRulesApply carries the decision of the
 * credit step to the two steps after it.
 */
#include "payment_form_rules.h"

#include <kopa2/drop_list_position.h>
#include <kopa2/procedure_window.h>

#include <string>

namespace kopa2 {

using namespace kopa;

namespace {

// Clipped and in capitals, so a stored "cr" with trailing blanks still matches "CR".
std::string code(const char* name) { return upper(field(name).clipped()); }
bool ticked(const char* name) { return readNumber(field(name).clipped()) != 0; }

}  // namespace

// Control 0 is ruled out first, so an event without a control cannot match a name that resolves to
// 0.
bool PaymentFormRules::drives(int control) const {
  if (!control) return false;
  for (const char* name : {"?FPF:NTZ", "?FPF:IND_CREDITO", "?FPF:EGRESOBCO", "?FPF:INDCONSG", "?FPF:TIPORELBCO",
                           "?FPF:INDIMPCT"})
    if (control == form_.ctl(name)) return true;
  return false;
}

void PaymentFormRules::SyncDropLists() {
  // A code outside the list shows "Compromiso Financiero" and "Otro" in the credit and bank
  // movement lists, the last item in the others.
  ShowStoredItems(form_, {{"?FPF:IND_CREDITO", 3}, {"?FPF:DISPONIBLE"}, {"?FPF:EGRESOBCO", 3}, {"?FPF:TIPORELBCO"}});
}

void PaymentFormRules::ApplyPaymentFormRules() {
  Window& w = form_.win();
  // Posting policy only for a form posted through one.
  bool posted = ticked("FPF:INDIMPCT");
  show({"?FPF:POLCONTABLE", "?FPF:POLCONTABLE:Prompt", "?CallLookup:4"}, posted);
  require("?FPF:POLCONTABLE", posted);

  // Opened on every pass before the nature is tested; otherwise a form switched away from "CR"
  // would keep the deposit check disabled.
  enable({"?Group2", "?FPF:INDCONSG"}, true);
  if (code("FPF:NTZ") == "CR") {
    w.setText(form_.ctl("?Group2"), "Desembolsar de");
    set("FPF:INDCONSG", "0");
    enable({"?FPF:INDCONSG"}, false);
  } else {
    w.setText(form_.ctl("?Group2"), "Consignar en");
  }
  enable({"?FPF:TIPORELBCO", "?FPF:TIPORELBCO:Prompt"}, true);
  enable({"?FPF:CPTBCO", "?FPF:CPTBCO:Prompt", "?CallLookup:2"}, false);
  // The concept starts optional and the fixed bank required; RequireBankConcept and ClearFixedBank
  // reverse these further down when the codes call for it.
  require("?FPF:CPTBCO", false);
  require("?FPF:BANCO_C", true);
  enable({"?FPF:EGRESOBCO", "?FPF:EGRESOBCO:Prompt", "?FPF:DISPONIBLE", "?FPF:DISPONIBLE:Prompt"}, true);
  show({"?FPF:TRANSACCION", "?FPF:TRANSACCION:PROMPT", "?Button10", "?FPF:CLASE_PRE", "?FPF:CLASE_PRE:Prompt",
        "?CallLookup:7", "?FPF:PLAZO", "?FPF:PLAZO:Prompt", "?FPF:AMORTIZACION", "?FPF:AMORTIZACION:Prompt"},
       false);
  for (const char* name : {"?FPF:TRANSACCION", "?FPF:CLASE_PRE", "?FPF:PLAZO", "?FPF:AMORTIZACION"}) require(name, false);

  // Put back to 1 on each pass, since ApplyCreditHandling only ever lowers it; without this one
  // "CO" or "PR" would switch the bank rules off for good.
  BankRulesApply = 1;
  ApplyCreditHandling();
  // A commitment or a loan moves no money through a bank.
  if (BankRulesApply == 1) {
    ApplyBankMovement();
    ApplyDeposit();
  }
  // Read only now, after the steps above may have filled it. When the user picks movement "T", the
  // relation becomes "F" in ApplyBankMovement, so the fixed bank stays open and the concept is
  // required in this same pass.
  std::string relation = code("FPF:TIPORELBCO");
  if (relation != "F") ClearFixedBank();
  if (relation == "F" || relation == "D") RequireBankConcept();
  form_.Display();
}

// "CH" leaves BankRulesApply at 1: once the user picks it, the movement is filled with "C", which
// ApplyBankMovement then reads to require the concept. "CO" and "PR" set it to 0 and close the
// bank controls themselves. Other codes change nothing here.
void PaymentFormRules::ApplyCreditHandling() {
  std::string credit = code("FPF:IND_CREDITO");
  if (credit == "CH") {
    if (changed("FPF:IND_CREDITO")) {
      set("FPF:EGRESOBCO", "C");
      set("FPF:TIPORELBCO", "F");
      remember("FPF:IND_CREDITO");
    }
    ShowCreditTerms();
    return;
  }
  if (credit != "CO" && credit != "PR") return;
  BankRulesApply = 0;
  ShowCreditTerms();
  if (changed("FPF:IND_CREDITO")) {
    set("FPF:DISPONIBLE", "N");
    set("FPF:EGRESOBCO", "N");
    set("FPF:TIPORELBCO", "N");
    remember("FPF:IND_CREDITO");
  }
  enable({"?FPF:DISPONIBLE", "?FPF:DISPONIBLE:Prompt", "?FPF:EGRESOBCO", "?FPF:EGRESOBCO:Prompt",
          "?FPF:TIPORELBCO", "?FPF:TIPORELBCO:Prompt"},
         false);
  set("FPF:INDCONSG", "0");
  enable({"?FPF:INDCONSG"}, false);
  show({"?Button10", "?FPF:TRANSACCION", "?FPF:TRANSACCION:PROMPT"}, true);
  require("?FPF:TRANSACCION", true);
  Window& w = form_.win();
  // Both codes use FPF:TRANSACCION and differ in its caption; "PR" goes on to show and require
  // FPF:CLASE_PRE as well, which "CO" leaves hidden.
  if (credit == "CO") {
    w.setText(form_.ctl("?FPF:TRANSACCION:PROMPT"), "         Transaccion :");
    return;
  }
  show({"?CallLookup:7", "?FPF:CLASE_PRE", "?FPF:CLASE_PRE:Prompt"}, true);
  require("?FPF:CLASE_PRE", true);
  w.setText(form_.ctl("?FPF:TRANSACCION:PROMPT"), "Tipo de Amortizacion :");
}

void PaymentFormRules::ApplyBankMovement() {
  std::string movement = code("FPF:EGRESOBCO");
  if (movement == "T" || movement == "C") {
    RequireBankConcept();
    if (changed("FPF:EGRESOBCO")) {
      set("FPF:TIPORELBCO", "F");
      remember("FPF:EGRESOBCO");
    }
  } else if (movement == "N" && changed("FPF:EGRESOBCO")) {
    set("FPF:TIPORELBCO", "N");
    remember("FPF:EGRESOBCO");
  }
}

// Runs after ApplyBankMovement, so when both codes have changed in one pass the relation set here
// is the one that stands.
void PaymentFormRules::ApplyDeposit() {
  bool deposited = ticked("FPF:INDCONSG");
  if (deposited) RequireBankConcept();
  if (!changed("FPF:INDCONSG")) return;
  set("FPF:TIPORELBCO", deposited ? "F" : "N");
  remember("FPF:INDCONSG");
}

// The codes are blanked through set, so a pass that is not the user's change disables the group
// but keeps the stored bank, branch and account.
void PaymentFormRules::ClearFixedBank() {
  enable({"?Group2"}, false);
  require("?FPF:BANCO_C", false);
  set("FPF:BANCO_C", "");
  set("FPF:SUCURSAL_C", "");
  set("FPF:CTA_BCO_C", "");
}

void PaymentFormRules::RequireBankConcept() {
  enable({"?FPF:CPTBCO", "?FPF:CPTBCO:Prompt", "?CallLookup:2"}, true);
  require("?FPF:CPTBCO", true);
}

void PaymentFormRules::ShowCreditTerms() {
  show({"?FPF:PLAZO", "?FPF:PLAZO:Prompt", "?FPF:AMORTIZACION", "?FPF:AMORTIZACION:Prompt"}, true);
  require("?FPF:PLAZO", true);
  require("?FPF:AMORTIZACION", true);
}

void PaymentFormRules::set(const char* name, const char* code) {
  if (!form_.userChange()) return;
  field(name) = code;
}

// Stays true on every pass until remember copies the field, so each branch that fills codes on a
// change has to end with remember; otherwise the next pass would overwrite what the user has since
// corrected by hand.
bool PaymentFormRules::changed(const char* name) const { return !(field(name) == previous_[name]); }

void PaymentFormRules::remember(const char* name) { previous_[name] = field(name); }

void PaymentFormRules::show(std::initializer_list<const char*> names, bool on) {
  for (const char* name : names) {
    if (on) form_.win().unhide(form_.ctl(name));
    else form_.win().hide(form_.ctl(name));
  }
}

void PaymentFormRules::enable(std::initializer_list<const char*> names, bool on) {
  for (const char* name : names) {
    if (on) form_.win().enable(form_.ctl(name));
    else form_.win().disable(form_.ctl(name));
  }
}

void PaymentFormRules::require(const char* name, bool on) { form_.win().setRequired(form_.ctl(name), on); }

}  // namespace kopa2
