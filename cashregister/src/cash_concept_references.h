#pragma once
// The default values of a cash concept's reference dimensions: nine slots on the tab
// "Referencias", bound by the concept's reference rows (CPJR) while it carries references.
#include <kopa2/reference_dimensions.h>

namespace kopa2 {

ReferenceDimensionsConfig CashConceptReferences();

}  // namespace kopa2
