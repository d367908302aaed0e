#pragma once
// The cashiers follow the security module's users: every user the cashier table lacks is added,
// with the security module's name, group and protected credential. Existing cashiers are left as
// they are, and nothing is ever removed.
#include <kopa2/procedure_window.h>

namespace kopa2 {

// Run by the cashier lists right after their window opens; redisplays it when users were read.
void SyncCashiersFromSecurity(ProcedureWindow& window);

}  // namespace kopa2
