/*
 * Validates a policy entry by fetching its CUPC row by company and code and comparing the row's
 * table; a failed fetch and a wrong table share one refusal.
 */
#include "policy_table_check.h"

#include <kopa/cl/file_manager.h>
#include <kopa/rt/display.h>

#include <cassert>

namespace kopa2 {

using namespace kopa;

int CheckPolicyTable(ProcedureWindow& form, const PolicyTable& policy) {
  const int entry = form.ctl(policy.entry);
  Value* code = form.win().control(entry).variable;
  assert(code && "the policy entry is bound to its field");
  if (code->blank()) return StepGoOn;
  field("CUPC:COMPANIA") = glo::CIAUSR().get();
  field("CUPC:CODIGO") = *code;
  bool found = Access("CUPC").TryFetch("CUPC:CUPCLLAVE") == 0;
  // Only the stored table is put in capitals, so policy.table must be given in capitals.
  if (found && upper(field("CUPC:TABLA").clipped()) == policy.table) return StepGoOn;
  message(policy.refusal, "SELECCIONE", MessageIcon::Information, ButtonOk, ButtonOk);
  form.win().setRequired(entry, true);
  code->clear();
  form.Display();
  form.win().select(entry);
  return StepStop;
}

}  // namespace kopa2
