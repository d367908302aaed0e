#pragma once
// Field lookups: a code field of a form that refers to a row of another table. A form lists its
// lookups; the frame's TakeAccepted runs the entry handler (ValidateCodeField) when the code entry
// is accepted and the button handler (PickCodeValue) when its "..." button is.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kopa2 {

class ProcedureWindow;

struct CodeLookup {
  std::string entry{};   // the code entry ("?MNDC:ORIGEN"); "" for a button-only lookup
  std::string button{};  // its "..." button ("?CallLookup"); "" for none
  // The form's field that holds the code; "" for the field the entry is bound to.
  std::string field{};
  std::string table{};  // the referenced table ("MND")
  std::string key{};    // its key ("MND:MNDLLAVE")
  std::string code{};   // the referenced field that receives the code ("MND:CODIGO")
  // Further key fields of the referenced buffer, from a form field, a local or a global
  // ({"DTX:INDICE", "GLO:INDICE"}).
  std::vector<std::pair<std::string, std::string>> primes{};
  // The referenced table's company field takes GLO:CIAUSR when the table has one.
  bool company = true;
  bool plainRead = false;  // a plain read by key instead of the quiet fetch
  // The list: a number of the form's Run(number, request), or a procedure called directly.
  int list = 0;
  std::string procedure{};
  // Form field <- referenced field, copied on a completed pick; empty: the code alone.
  std::vector<std::pair<std::string, std::string>> copyBack{};
  // Context globals the list reads (GLO:INDICE, GLO:CUPCTABLA...), set before it opens.
  std::function<void(ProcedureWindow&)> context{};
  // After the lookup: descriptions, values taken over, rules re-applied.
  std::function<void(ProcedureWindow&)> followUp{};
  // A list left without a pick, when the form must undo what the list left in the referenced
  // buffer: runs after the entry is selected again, and on a button instead of the follow-up.
  std::function<void(ProcedureWindow&)> cancelled{};
};

// The entry handler: StepStop when the code was not found and no row was picked.
int ValidateCodeField(ProcedureWindow& window, const CodeLookup& lookup);
// The button handler; the follow-up steps run also after a cancelled pick.
int PickCodeValue(ProcedureWindow& window, const CodeLookup& lookup);
// The lookup the accepted control belongs to, run; StepGoOn when none does.
int TakeLookups(ProcedureWindow& window, const std::vector<CodeLookup>& lookups, int accepted);

}  // namespace kopa2
