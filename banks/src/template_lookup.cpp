#include "template_lookup.h"

#include <kopa2/fitting_code.h>

#include <kopa/data/globals.h>

namespace kopa2 {

using namespace kopa;

CodeLookup TemplateLookup(std::string entry, std::string button, std::string formField, int list, std::string kind) {
  return RefusingCutCodes({.entry = std::move(entry),
                           .button = std::move(button),
                           .field = std::move(formField),
                           .table = "PLT",
                           .key = "PLT:PLTLLAVE",
                           .code = "PLT:CODIGO",
                           .list = list,
                           .context = [kind](ProcedureWindow&) { glo::TIPOPLT().set(kind); }});
}

}  // namespace kopa2
