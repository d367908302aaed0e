/*
 * Wraps a lookup so that a code the form's field has cut is taken back. The context step notes the
 * field's contents before the list opens, and the follow-up compares the field with the chosen
 * code.
 */
#include <kopa2/fitting_code.h>
#include <kopa2/procedure_window.h>

#include <kopa/rt/display.h>

#include <memory>

namespace kopa2 {

using namespace kopa;

namespace {

std::string formFieldName(ProcedureWindow& w, const std::string& field, const std::string& entry) {
  if (!field.empty()) return field;
  Control* c = w.win().find(entry);
  return c ? c->def().use : std::string();
}

}  // namespace

CodeLookup RefusingCutCodes(CodeLookup l) {
  // What the field held when the list opened; shared by the two steps of one lookup.
  auto before = std::make_shared<std::string>();
  // The lookup's own steps are copied out before they are replaced, so the new ones can still call
  // them.
  auto context = l.context;
  auto followUp = l.followUp;
  l.context = [before, context, field = l.field, entry = l.entry](ProcedureWindow& w) {
    if (context) context(w);
    *before = kopa::field(formFieldName(w, field, entry)).clipped();
  };
  l.followUp = [before, followUp, field = l.field, entry = l.entry, code = l.code](ProcedureWindow& w) {
    Value& held = kopa::field(formFieldName(w, field, entry));
    std::string chosen = kopa::field(code).clipped();
    // Equal codes mean nothing was cut. With ABCDE chosen and ABC held they differ, and the
    // earlier contents come back.
    if (held.blank() || chosen == held.clipped()) {
      if (followUp) followUp(w);
      return;
    }
    held = *before;
    w.Display();
    message("El código " + chosen + " tiene más de " + std::to_string(held.traits().capacity()) +
                " caracteres y no cabe en este campo",
            w.win().title, MessageIcon::Exclamation, ButtonOk, ButtonOk);
    if (!entry.empty()) w.win().select(w.ctl(entry));
  };
  return l;
}

}  // namespace kopa2
