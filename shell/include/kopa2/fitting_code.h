#pragma once
// A lookup whose chosen code must fit the form's field: a longer code would be stored cut and
// then name another row or none, so the pick is refused with a message and the field keeps the
// code it held when the list opened.
#include <kopa2/lookup.h>

namespace kopa2 {

CodeLookup RefusingCutCodes(CodeLookup lookup);

}  // namespace kopa2
