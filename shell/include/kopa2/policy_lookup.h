#pragma once
// The accounting-policy lookup of a form's policy entry: the policy is fetched among the user's
// company's policies (CUPC by CUPC:CUPCLLAVE) and picked, when missing, from the form's list
// number `list`; the "..." button beside it picks it too.
#include <kopa2/lookup.h>

#include <string>

namespace kopa2 {

CodeLookup PolicyLookup(std::string entry, std::string button, int list);

}  // namespace kopa2
