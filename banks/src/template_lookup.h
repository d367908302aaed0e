#pragma once
// A format field of a payment form: a document template (PLT) of one kind, picked from the
// template list with that kind in GLO:TIPOPLT; a chosen code longer than the field is refused.
#include <kopa2/lookup.h>

#include <string>

namespace kopa2 {

// `list`: the form's Run number of the template list.
CodeLookup TemplateLookup(std::string entry, std::string button, std::string field, int list, std::string kind);

}  // namespace kopa2
