#pragma once
// Reading dimension definitions, values and third parties for the dimension machinery. Values of
// a dimension are held per company (DTX, keyed by GLO:CIAUSR) or shared (DTS), as its definition
// (DTR:PER_COMPANY) says: the scope.
#include <optional>
#include <string>

namespace kopa2 {

// A dimension as its definition (DTR) has it: the name its values, lists and dependants are
// kept under, and its scope.
struct DimensionDefinition {
  std::string name;
  int scope = 0;
};

// GLO:INDICE := the dimension, then asks the utility module whether it applies. Applies: its
// definition, left in the DTR buffer by the check, and GLO:INDICE holds the defined name;
// otherwise nothing.
std::optional<DimensionDefinition> checkDimension(const std::string& dimension);
// The same whether or not it applies: a dimension without a definition is itself, shared.
DimensionDefinition definitionOf(const std::string& dimension);

// The value list of a scope: "KOPA0:BRWDTX" (per company) or "KOPA0:BRWDTS" (shared).
std::string dimensionValueList(int scope);

// The description of a value; blank, with the buffer cleared, when there is no such row.
std::string FetchCompanyDimensionValue(const std::string& dimension, const std::string& code);
std::string FetchSharedDimensionValue(const std::string& dimension, const std::string& code);
std::string describeDimensionValue(int scope, const std::string& dimension, const std::string& code);

// The name of the third party with that PRO:IDTERCERO; blank when there is none.
std::string FetchThirdPartyName(const std::string& id);

// The company's reference type of a dimension (TRC): found, the row is in the buffer; else the
// buffer is cleared.
bool FetchReferenceType(const std::string& dimension);

}  // namespace kopa2
