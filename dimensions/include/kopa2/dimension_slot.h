#pragma once
// One analytic dimension on a form: the record field that holds its value, its prompt, entry,
// pick button and description, and what it is bound to while the form runs.
#include <kopa/rt/value.h>

#include <string>

namespace kopa2 {

// The dimension whose values are third parties (PRO) rather than dimension values.
inline constexpr const char* ThirdPartyDimension = "Tercero";

struct DimensionSlot {
  std::string dimension;    // the name that binds it, compared without regard to case ("Ccosto")
  std::string field;        // "TRFI:CCOSTO"
  std::string prompt;       // "?TRFI:CCOSTO:Prompt"
  std::string entry;        // "?TRFI:CCOSTO"
  std::string button;       // "?Button13"
  std::string description;  // the local shown beside it ("LOC:DSCCCOSTO", CSTRING(36))

  // While the form runs.
  std::string boundName;  // the dimension as its definition names it; blank: unbound
  int scope = 0;          // DTR:PER_COMPANY when bound: non-zero per company (DTX), zero shared (DTS)

  bool bound() const { return !kopa::clip(boundName).empty(); }
  bool thirdParty() const { return kopa::sameTextNoCase(dimension, ThirdPartyDimension); }
  bool named(std::string_view name) const { return kopa::sameTextNoCase(dimension, kopa::clip(name)); }
};

// A slot whose entry is "?" + field, prompt the entry's name + ":Prompt" and description display
// "?" + the description local.
DimensionSlot dimensionSlot(std::string dimension, std::string field, std::string button,
                            std::string description);

}  // namespace kopa2
