/*
 * Builds the lookups of template fields and puts their template kind into GLO:TIPOPLT, either
 * through the lookup's context or straight from an accepted control.
 */
#include "template_lookup.h"

#include <kopa2/procedure_window.h>

#include <kopa/data/globals.h>

namespace kopa2 {

using namespace kopa;

CodeLookup TemplateLookup(std::string entry, std::string button, std::string formField, int list, std::string kind) {
  // The context keeps its own copy of kind, because it runs long after this call has returned.
  return {.entry = std::move(entry),
          .button = std::move(button),
          .field = std::move(formField),
          .table = "PLT",
          .key = "PLT:PLTLLAVE",
          .code = "PLT:CODIGO",
          .list = list,
          .context = [kind](ProcedureWindow&) { glo::TIPOPLT().set(kind); }};
}

void SetTemplateKindOnAccept(ProcedureWindow& form, const std::vector<CodeLookup>& lookups, int accepted) {
  if (!accepted) return;
  for (const auto& l : lookups) {
    // A form's lookups may mix tables; those not on PLT must not touch the template kind.
    if (l.table != "PLT" || !l.context) continue;
    if (accepted == form.ctl(l.entry) || accepted == form.ctl(l.button)) l.context(form);
  }
}

}  // namespace kopa2
