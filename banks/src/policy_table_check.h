#pragma once
// A policy entry that takes only the policies of one table. The policy is read again by its code
// before its table is tested: the policy buffer may hold whatever a list left there. A policy of
// another table, or one not found, is refused: the message, the entry cleared and required from
// then on, and the cursor back on it.
#include <kopa2/procedure_window.h>

#include <string>

namespace kopa2 {

struct PolicyTable {
  std::string entry;    // "?CPB:POLCONTABLE"
  std::string table;    // "CPB"
  std::string refusal;  // "Politica de contabilizacion NO ES DE BANCOS"
};

// StepGoOn for a blank policy or one of the table; StepStop when refused.
int CheckPolicyTable(ProcedureWindow& form, const PolicyTable& policy);

}  // namespace kopa2
