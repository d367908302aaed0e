/*
 * Applies a template line's rules to the form through the shared TRFI and IPF buffers, so the
 * concept's row must be in IPF's buffer before either rule function runs. ApplyConceptDefaults may
 * change codes that ApplyLineRules reads but does not call it, so the entries follow only once
 * ApplyLineRules runs afterwards. Both end with Display.
 */
#include "frm_trfi_rules.h"
#include "nature_sign.h"

#include <kopa2/dependent_controls.h>
#include <kopa2/drop_list_position.h>

#include <kopa/data/record.h>

namespace kopa2::trfi {

using namespace kopa;

namespace {

std::string upperCode(const char* name) { return upper(field(name).clipped()); }

// Withholding types that carry a withholding table and a rate: the line takes the rate.
bool carriesWithholdingRate(const std::string& type) {
  return type == "R" || type == "T" || type == "V" || type == "A" || type == "O";
}

void enableBoth(ProcedureWindow& form, const std::string& entry, bool on) {
  EnableControls(form, {entry, entry + ":Prompt"}, on);
}

}  // namespace

void SyncImputationTypeList(ProcedureWindow& form) { ShowStoredItems(form, {{"?TRFI:TP_IMPT"}}); }

void SyncFactorTypeList(ProcedureWindow& form) { ShowStoredItems(form, {{"?TRFI:TP_FCT"}}); }

void syncCostGenerationList(ProcedureWindow& form) { ShowStoredItems(form, {{"?TRFI:TP_GENC"}}); }

void ApplyLineRules(ProcedureWindow& form, ReferenceDimensions& references) {
  Window& w = form.win();
  w.disable(form.ctl("?TRFI:INDICEDEFAULT"));
  // Without references a stored 1 goes back to "0", so the disabled box does not stay checked.
  if (readNumber(field("IPF:IND_REF").clipped()) != 0) w.enable(form.ctl("?TRFI:INDICEDEFAULT"));
  else if (readNumber(field("TRFI:INDICEDEFAULT").clipped()) == 1) field("TRFI:INDICEDEFAULT") = "0";

  // The factor keeps its value when its entry is switched off.
  std::string factorType = upperCode("TRFI:TP_FCT");
  bool factor = factorType == "P" || factorType == "V";
  enableBoth(form, "?TRFI:FACTOR", factor);
  w.setRequired(form.ctl("?TRFI:FACTOR"), factor);

  bool cost = upperCode("TRFI:TP_IMPT") == "C";
  enableBoth(form, "?TRFI:TP_GENC", cost);
  Value& generation = field("TRFI:TP_GENC");
  if (!cost && !generation.blank()) generation = "";
  // Only a blank code becomes "A", so a choice already made survives repeated calls; leaving "C"
  // erases it.
  if (cost && generation.blank()) {
    generation = "A";
    syncCostGenerationList(form);
  }

  references.refresh();
  form.Display();
}

void ApplyConceptDefaults(ProcedureWindow& form) {
  // Fills a blank nature only, while the imputation type below is overwritten whenever it differs.
  if (field("TRFI:NTZ").blank()) {
    field("TRFI:NTZ") = field("IPF:NTZ");
    showNatureSign(form, field("IPF:NTZ"));
  }
  if (!(field("TRFI:TP_IMPT") == field("IPF:TP_IMPT"))) {
    field("TRFI:TP_IMPT") = field("IPF:TP_IMPT");
    SyncImputationTypeList(form);
  }
  if (upperCode("IPF:TP_IMPT") == "C") {
    // INDCPTORET "R" with TASA 3.5 gives factor type "P" and factor 3.5; a blank INDCPTORET gives
    // 1.0 and leaves the factor type alone.
    if (carriesWithholdingRate(field("IPF:INDCPTORET").clipped())) {
      if (upperCode("TRFI:TP_FCT") != "P") {
        field("TRFI:TP_FCT") = "P";
        SyncFactorTypeList(form);
      }
      field("TRFI:FACTOR") = field("IPF:TASA");
    } else {
      field("TRFI:FACTOR") = 1.0;
    }
  }
  form.Display();
}

// Sets the local only; ApplyConceptDefaults shows it with its closing Display.
void showNatureSign(ProcedureWindow& form, const Value& nature) {
  form.locals["LOC:SUMA_RESTA"] = NatureSign(nature);
}

}  // namespace kopa2::trfi
