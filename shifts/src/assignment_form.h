#pragma once
// The frame of the three forms of a cashier's assignment to a register shift: a new assignment
// starts as a plain user ("U") in the active state ("A"), and none is saved without its cashier.
#include <kopa2/procedure_window.h>

#include <functional>
#include <string>
#include <vector>

namespace kopa2 {

class AssignmentForm : public FormWindow {
public:
  // `cashierEntry`: the entry that names the cashier; "" where the calling list gives it.
  AssignmentForm(std::string name, std::string windowId, std::string cashierEntry = "")
      : FormWindow(std::move(name), std::move(windowId), "UTJ"), cashierEntry_(std::move(cashierEntry)) {}

  int PrimeFields() override;
  int TakeCompleted() override;

private:
  std::string cashierEntry_;
};

// The cashier lookup of an assignment: the code in UTJ:USUARIO, the picker the form's `list`.
CodeLookup CashierLookup(std::string entry, std::string button, int list);
// The register-shift lookups of an assignment (the entry ?UTJ:TURNO and its "..." button
// ?CallLookup:2, the picker the form's list 1): the shift is always one of the assignment's own
// register, and taking the register from it keeps the assignment where it is. `leftUnpicked`
// runs when the button's picker is left without a pick.
std::vector<CodeLookup> RegisterShiftLookups(std::function<void(ProcedureWindow&)> leftUnpicked);
// The cashier named in UTJ:USUARIO, read into the USJ buffer (cleared when it names none).
void FetchAssignedCashier();

}  // namespace kopa2
