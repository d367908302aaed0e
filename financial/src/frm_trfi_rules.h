#pragma once
// The rules of a template line's form (Kopa2:FrmTRFI): which entries its codes switch on, the
// defaults a chosen concept brings, and the sign shown beside the nature.
#include <kopa2/procedure_window.h>
#include <kopa2/reference_dimensions.h>

namespace kopa2::trfi {

// The imputation-type, factor-type and cost-generation lists show the item of the stored code,
// the last item for a code outside the list.
void SyncImputationTypeList(ProcedureWindow& form);
void SyncFactorTypeList(ProcedureWindow& form);
void syncCostGenerationList(ProcedureWindow& form);

// ApplyLineRules: the defaults check box follows the concept's references flag, the factor the
// factor type, the cost generation the imputation type; then the references are refreshed.
void ApplyLineRules(ProcedureWindow& form, ReferenceDimensions& references);
// ApplyConceptDefaults: nature, imputation type and factor from the concept in the IPF buffer.
void ApplyConceptDefaults(ProcedureWindow& form);
// LOC:SUMA_RESTA: "SUMA" beside a "DB" nature, "RESTA" otherwise.
void showNatureSign(ProcedureWindow& form, const kopa::Value& nature);

}  // namespace kopa2::trfi
