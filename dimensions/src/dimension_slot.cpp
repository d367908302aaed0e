/*
 * Derives a slot's control names from its field, so a field ABC:X gives the entry "?ABC:X" and the
 * prompt "?ABC:X:Prompt".
 */
#include <kopa2/dimension_slot.h>

namespace kopa2 {

DimensionSlot dimensionSlot(std::string dimension, std::string field, std::string button,
                            std::string description) {
  DimensionSlot s;
  s.dimension = std::move(dimension);
  s.entry = "?" + field;
  s.prompt = s.entry + ":Prompt";
  s.field = std::move(field);
  s.button = std::move(button);
  s.description = std::move(description);
  return s;
}

}  // namespace kopa2
