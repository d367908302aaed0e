/*
 * Runs the registration steps of the module's subsystems in one fixed order, at most once to
 * completion, however often or from however many threads it is called.
 */
#include <kopa2/register_procedures.h>

#include <kopa2/banks.h>
#include <kopa2/cashregister.h>
#include <kopa2/deferrals.h>
#include <kopa2/shifts.h>
#include <kopa2/financial.h>
#include <kopa2/module.h>
#include <kopa2/windows.h>

#include <kopa/siblings.h>

#include <mutex>

namespace kopa2 {

void registerProcedures() {
  static std::once_flag once;
  // An exception would leave the flag unset, and the next call would repeat the list from the top.
  std::call_once(once, [] {
    registerWindows();
    registerExportedProcedures();
    registerFinancialProcedures();
    registerBankProcedures();
    registerCashRegisterProcedures();
    registerShiftProcedures();
    registerDeferralProcedures();
    markStartingWindows();
    kopa::registerSiblingProcedures();
  });
}

}  // namespace kopa2
