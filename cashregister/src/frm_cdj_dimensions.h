#pragma once
// The analytic dimensions of a cash register: six slots bound, once when the form opens, by the
// reference types of the user's company that apply; a bound slot is offered but never required,
// the tab is always reachable and no value fills another.
#include <kopa2/reference_dimensions.h>

namespace kopa2::cdj {

ReferenceDimensionsConfig RegisterDimensions();

}  // namespace kopa2::cdj
