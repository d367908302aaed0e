/*
 * Adapts the payment form's controls and record fields to one another: which are shown, enabled or
 * required, and which values follow from a choice. The form runs the whole set at opening and
 * after a driving control is accepted. Each run puts most controls back to a default state, then
 * applies credit, bank movement, deposit and bank relation in that order, so a later rule sees and
 * may override what an earlier one wrote. Values follow only from a field that differs from its
 * remembered copy, which the form fills from the record at opening.
 */
#include "payment_form_rules.h"

#include <kopa2/dependent_controls.h>
#include <kopa2/drop_list_position.h>
#include <kopa2/procedure_window.h>

#include <string>

namespace kopa2 {

using namespace kopa;

namespace {

// Upper case makes the comparisons below ignore case: the "No" that a new record gets for credit
// is read as "NO" and matches no credit rule.
std::string code(const char* name) { return upper(field(name).clipped()); }
bool ticked(const char* name) { return readNumber(field(name).clipped()) != 0; }

}  // namespace

// A field whose value the rules read has to be listed here, or accepting it would leave the other
// controls as the last run set them.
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
  ShowControls(form_, {"?FPF:POLCONTABLE", "?FPF:POLCONTABLE:Prompt", "?CallLookup:4"}, posted);
  RequireControls(form_, {"?FPF:POLCONTABLE"}, posted);

  // The defaults come first because the rules below mostly narrow them; without this, a control
  // disabled for an earlier choice would stay disabled after the choice is undone.
  EnableControls(form_, {"?Group2", "?FPF:INDCONSG"}, true);
  if (code("FPF:NTZ") == "CR") {
    w.setText(form_.ctl("?Group2"), "Desembolsar de");
    set("FPF:INDCONSG", "0");
    EnableControls(form_, {"?FPF:INDCONSG"}, false);
  } else {
    w.setText(form_.ctl("?Group2"), "Consignar en");
  }
  EnableControls(form_, {"?FPF:TIPORELBCO", "?FPF:TIPORELBCO:Prompt"}, true);
  EnableControls(form_, {"?FPF:CPTBCO", "?FPF:CPTBCO:Prompt", "?CallLookup:2"}, false);
  RequireControls(form_, {"?FPF:CPTBCO"}, false);
  RequireControls(form_, {"?FPF:BANCO_C"}, true);
  EnableControls(form_, {"?FPF:EGRESOBCO", "?FPF:EGRESOBCO:Prompt", "?FPF:DISPONIBLE", "?FPF:DISPONIBLE:Prompt"}, true);
  ShowControls(form_, {"?FPF:TRANSACCION", "?FPF:TRANSACCION:PROMPT", "?Button10", "?FPF:CLASE_PRE", "?FPF:CLASE_PRE:Prompt",
        "?CallLookup:7", "?FPF:PLAZO", "?FPF:PLAZO:Prompt", "?FPF:AMORTIZACION", "?FPF:AMORTIZACION:Prompt"},
       false);
  RequireControls(form_, {"?FPF:TRANSACCION", "?FPF:CLASE_PRE", "?FPF:PLAZO", "?FPF:AMORTIZACION"}, false);

  // ApplyCreditHandling sets this to 0 for "CO" and "PR", so it must be 1 again before each call.
  BankRulesApply = 1;
  ApplyCreditHandling();
  // A commitment or a loan moves no money through a bank.
  if (BankRulesApply == 1) {
    ApplyBankMovement();
    ApplyDeposit();
  }
  // Read only now, since the rules above may have rewritten it. "F" keeps the fixed bank and needs
  // a concept, "D" drops the bank but still needs the concept, and other codes drop the bank.
  std::string relation = code("FPF:TIPORELBCO");
  if (relation != "F") ClearFixedBank();
  if (relation == "F" || relation == "D") RequireBankConcept();
  form_.Display();
}

void PaymentFormRules::ApplyCreditHandling() {
  std::string credit = code("FPF:IND_CREDITO");
  if (credit == "CH") {
    // The "C" written here is picked up by ApplyBankMovement in the same run, which then requires
    // the bank concept.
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
  EnableControls(form_, {"?FPF:DISPONIBLE", "?FPF:DISPONIBLE:Prompt", "?FPF:EGRESOBCO", "?FPF:EGRESOBCO:Prompt",
          "?FPF:TIPORELBCO", "?FPF:TIPORELBCO:Prompt"},
         false);
  set("FPF:INDCONSG", "0");
  EnableControls(form_, {"?FPF:INDCONSG"}, false);
  ShowControls(form_, {"?Button10", "?FPF:TRANSACCION", "?FPF:TRANSACCION:PROMPT"}, true);
  RequireControls(form_, {"?FPF:TRANSACCION"}, true);
  Window& w = form_.win();
  if (credit == "CO") {
    w.setText(form_.ctl("?FPF:TRANSACCION:PROMPT"), "         Transaccion :");
    return;
  }
  ShowControls(form_, {"?CallLookup:7", "?FPF:CLASE_PRE", "?FPF:CLASE_PRE:Prompt"}, true);
  RequireControls(form_, {"?FPF:CLASE_PRE"}, true);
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

// Runs after the bank movement, so a changed deposit has the last word on the relation: movement
// "N" gives "N", then a newly ticked deposit turns it into "F".
void PaymentFormRules::ApplyDeposit() {
  bool deposited = ticked("FPF:INDCONSG");
  if (deposited) RequireBankConcept();
  if (!changed("FPF:INDCONSG")) return;
  set("FPF:TIPORELBCO", deposited ? "F" : "N");
  remember("FPF:INDCONSG");
}

void PaymentFormRules::ClearFixedBank() {
  EnableControls(form_, {"?Group2"}, false);
  RequireControls(form_, {"?FPF:BANCO_C"}, false);
  set("FPF:BANCO_C", "");
  set("FPF:SUCURSAL_C", "");
  set("FPF:CTA_BCO_C", "");
}

void PaymentFormRules::RequireBankConcept() {
  EnableControls(form_, {"?FPF:CPTBCO", "?FPF:CPTBCO:Prompt", "?CallLookup:2"}, true);
  RequireControls(form_, {"?FPF:CPTBCO"}, true);
}

void PaymentFormRules::ShowCreditTerms() {
  ShowControls(form_, {"?FPF:PLAZO", "?FPF:PLAZO:Prompt", "?FPF:AMORTIZACION", "?FPF:AMORTIZACION:Prompt"}, true);
  RequireControls(form_, {"?FPF:PLAZO", "?FPF:AMORTIZACION"}, true);
}

// Without a user change the record stays untouched, while the callers' showing, enabling and
// requiring still take effect.
void PaymentFormRules::set(const char* name, const char* code) {
  if (!form_.userChange()) return;
  field(name) = code;
}

bool PaymentFormRules::changed(const char* name) const { return !(field(name) == previous_[name]); }

// Keeps a derived value from being imposed again: movement "T" sets the relation to "F" once, and
// if the user then picks "D", the next run finds the movement unchanged and leaves "D".
void PaymentFormRules::remember(const char* name) { previous_[name] = field(name); }

}  // namespace kopa2
