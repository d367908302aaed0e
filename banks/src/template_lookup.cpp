#include "template_lookup.h"

#include <kopa2/procedure_window.h>

#include <kopa/data/globals.h>
#include <kopa/rt/display.h>

#include <memory>

namespace kopa2 {

using namespace kopa;

CodeLookup TemplateLookup(std::string entry, std::string button, std::string formField, int list, std::string kind) {
  // The code the field held when the list opened, put back when the chosen one does not fit.
  auto before = std::make_shared<std::string>();
  CodeLookup l{.entry = std::move(entry),
               .button = std::move(button),
               .field = formField,
               .table = "PLT",
               .key = "PLT:PLTLLAVE",
               .code = "PLT:CODIGO",
               .list = list};
  l.context = [kind, formField, before](ProcedureWindow&) {
    glo::TIPOPLT().set(kind);
    *before = field(formField).clipped();
  };
  l.followUp = [formField, before, entryName = l.entry](ProcedureWindow& w) {
    Value& held = field(formField);
    std::string chosen = field("PLT:CODIGO").clipped();
    if (held.blank() || chosen == held.clipped()) return;
    held = *before;
    w.Display();
    message("El formato " + chosen + " tiene más de " + std::to_string(held.spec().capacity()) +
                " caracteres y no cabe en este campo",
            w.win().title, MessageIcon::Exclamation, ButtonOk, ButtonOk);
    if (!entryName.empty()) w.win().select(w.ctl(entryName));
  };
  return l;
}

}  // namespace kopa2
