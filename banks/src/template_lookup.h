#pragma once
// A format field of a payment form: a document template (PLT) of one kind, picked from the
// template list with that kind in GLO:TIPOPLT; a chosen code longer than the field is refused.
#include <kopa2/lookup.h>

#include <string>
#include <vector>

namespace kopa2 {

class ProcedureWindow;

// `list`: the form's Run number of the template list.
CodeLookup TemplateLookup(std::string entry, std::string button, std::string field, int list, std::string kind);
// Forms that say which kind of template they want whenever a format control is accepted, not
// only when the list opens: the kind of the accepted control's lookup into GLO:TIPOPLT.
void SetTemplateKindOnAccept(ProcedureWindow& form, const std::vector<CodeLookup>& lookups, int accepted);

}  // namespace kopa2
