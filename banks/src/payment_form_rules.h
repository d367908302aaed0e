#pragma once
// The rules of the financial payment-form form: by the credit handling, the bank movement, the
// deposit check, the nature, the bank relation and the posting check they show, hide, enable,
// require and caption its fields and, when the user has just changed one of those codes, fill
// the codes that follow from it (once per change: the record as it was is kept to tell). The
// opening pass on a stored form and OK's second accept of every control only show it: a form
// accepted untouched is saved with its codes as they were read.
#include <kopa/data/record.h>

namespace kopa2 {

class FormWindow;

class PaymentFormRules {
public:
  // `previous`: the record as the window opened, kept up to date with the codes acted on.
  PaymentFormRules(FormWindow& form, kopa::Record& previous) : form_(form), previous_(previous) {}

  // The drop lists on the items of the stored codes, when the window opens.
  void SyncDropLists();
  void ApplyPaymentFormRules();
  // A control whose accept runs the rules again.
  bool drives(int control) const;

private:
  void ClearFixedBank();
  void RequireBankConcept();
  void ShowCreditTerms();
  void ApplyCreditHandling();
  void ApplyBankMovement();
  void ApplyDeposit();

  // Fills a code the rules derive; only on a change of the user's.
  void set(const char* name, const char* code);
  bool changed(const char* name) const;
  void remember(const char* name);

  FormWindow& form_;
  kopa::Record& previous_;
  int BankRulesApply = 1;
};

}  // namespace kopa2
