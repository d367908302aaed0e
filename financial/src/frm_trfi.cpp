// Kopa2:FrmTRFI: the form on one line of a financial transaction's posting template: its
// concept with the concept's defaults, ledger, nature, priority and item, factor, cost generation
// and the default values of the concept's reference dimensions.
#include "frm_trfi_rules.h"
#include "procedures.h"

#include <kopa2/description_row.h>
#include <kopa2/dimension_slot.h>
#include <kopa2/reference_dimensions.h>
#include <kopa2/template_line_priming.h>

#include <kopa/cl/file_manager.h>
#include <kopa/zulq.h>

namespace kopa2 {

using namespace kopa;
using zulq::FNSQLFMT;

namespace {

// The default dimension values of the line: the references of its concept (IPFR) bind them.
ReferenceDimensionsConfig lineReferences() {
  ReferenceDimensionsConfig c;
  // Each slot ties a dimension name to its line field, its button and its description local. The
  // button numbers follow no order, so a slot must be changed as a whole row.
  c.slots = {dimensionSlot("Ccosto", "TRFI:CCOSTO", "?Button13", "LOC:DSCCCOSTO"),
             dimensionSlot("Proyecto", "TRFI:PROYECTO", "?Button7", "LOC:DSCPROYECTO"),
             dimensionSlot("Ubicacion", "TRFI:UBICACION", "?Button4", "LOC:DSCUBICACION"),
             dimensionSlot("Depto", "TRFI:DPTO", "?Button8", "LOC:DSCDPTO"),
             dimensionSlot("Area", "TRFI:AREA", "?Button15", "LOC:DSCAREA"),
             dimensionSlot("Producto", "TRFI:PRODUCTO", "?Button20", "LOC:DSCPRODUCTO"),
             dimensionSlot("Grupo", "TRFI:GRUPO", "?Button21", "LOC:DSCGRUPO"),
             dimensionSlot("Subgrupo", "TRFI:SUBGRUPO", "?Button22", "LOC:DSCSUBGRUPO"),
             dimensionSlot("Seccion", "TRFI:SECCION", "?Button11", "LOC:DSCSECCION"),
             dimensionSlot("Sucursal", "TRFI:SUCURSAL", "?Button12", "LOC:DSCSUCURSAL"),
             dimensionSlot(ThirdPartyDimension, "TRFI:IDTERCERO", "?Button16", "LOC:DSCTERCERO")};
  // The statement comes from a lambda, so each call reads the concept then held in
  // TRFI:IMPUTACION. Text built here would keep the concept from the moment the form was
  // constructed.
  c.source = std::make_unique<SqlReferenceSource>(
      "IPFR",
      [] {
        return "SELECT * FROM IPFR WHERE IPFR.COMPANIA = " + FNSQLFMT(glo::CIAUSR().get()) + " AND " +
               "IPFR.IMPUTACION = " + FNSQLFMT(field("TRFI:IMPUTACION").clipped());
      },
      SqlReferenceSource::Fields{"IPFR:COMPANIA", "IPFR:IMPUTACION", "IPFR:INDICE"});
  // ApplyLineRules writes "0" into this field when the concept has no references flag, which
  // closes the gate; a stored "1" opens it.
  c.gate = [] { return readNumber(field("TRFI:INDICEDEFAULT").clipped()) != 0; };
  c.container = "?Tab2";
  c.containerAction = ContainerAction::Enable;
  c.thirdPartyOptional = SystemVariable{"TRFI:TerceroNoREQ", "Tercero No Requerido en Plantillas de Transaciones",
                                        "Numerica", "0"};
  c.sourceOwner = [] { return field("TRFI:IMPUTACION").clipped(); };
  c.fillDependents = true;
  return c;
}

class FrmTRFI : public FormWindow {
public:
  FrmTRFI() : FormWindow("Kopa2:FrmTRFI", "KOPA2008", "TRFI") {
    tables = {{"CUE", true}, {"IPF", true}};
    historyFields = {{"?TRFI:IMPUTACION", 3}, {"?TRFI:APLICARA", 5},   {"?TRFI:NTZ", 12},
                     {"?TRFI:PRIORIDAD", 4},  {"?TRFI:ITEM", 13},      {"?TRFI:TP_FCT", 8},
                     {"?TRFI:FACTOR", 9},     {"?TRFI:IND_GEN", 6},    {"?TRFI:TP_IMPT", 10},
                     {"?TRFI:TP_GENC", 7},    {"?TRFI:INDICEDEFAULT", 14}, {"?TRFI:IND_DISTRIBUIR", 26},
                     {"?TRFI:CCOSTO", 15},    {"?TRFI:PROYECTO", 16},  {"?TRFI:UBICACION", 17},
                     {"?TRFI:DPTO", 19},      {"?TRFI:AREA", 18},      {"?TRFI:PRODUCTO", 22},
                     {"?TRFI:GRUPO", 23},     {"?TRFI:SUBGRUPO", 24},  {"?TRFI:SECCION", 21},
                     {"?TRFI:SUCURSAL", 20},  {"?TRFI:IDTERCERO", 25}};
    rightsControls = {"?TRFI:IMPUTACION", "?CallLookup",     "?TRFI:ITEM",      "?TRFI:FACTOR",
                      "?TRFI:CCOSTO",     "?Button13",       "?TRFI:PROYECTO",  "?Button7",
                      "?TRFI:UBICACION",  "?Button4",        "?TRFI:DPTO",      "?Button8",
                      "?TRFI:AREA",       "?Button15",       "?TRFI:PRODUCTO",  "?Button20",
                      "?TRFI:GRUPO",      "?Button21",       "?TRFI:SUBGRUPO",  "?Button22",
                      "?TRFI:SECCION",    "?Button11",       "?TRFI:SUCURSAL",  "?Button12",
                      "?TRFI:IDTERCERO",  "?Button16",       "?OK",             "?Cancel",
                      "?Help"};
    procedures = {{1, "KOPA2:BRWIPF"}};
    locals.declare("LOC:SUMA_RESTA", cstring(21));

    // One definition serves both the entry and the button, so typing a code and picking one end in
    // the same copy-back, follow-up and cancel steps.
    CodeLookup lineConcept;
    lineConcept.field = "TRFI:IMPUTACION";
    lineConcept.table = "IPF";
    lineConcept.key = "IPF:IPFLLAVE";
    lineConcept.code = "IPF:IMPUTACION";
    lineConcept.company = false;
    // The company part of the key comes from the line itself, in place of the lookup's own company
    // handling switched off above.
    lineConcept.primes = {{"IPF:COMPANIA", "TRFI:COMPANIA"}};
    lineConcept.list = 1;
    lineConcept.copyBack = {{"TRFI:COMPANIA", "IPF:COMPANIA"}, {"TRFI:IMPUTACION", "IPF:IMPUTACION"}};
    lineConcept.followUp = [this](ProcedureWindow&) { conceptChosen(); };
    // The list leaves the row it last read: the line's own concept comes back, untouched.
    lineConcept.cancelled = [this](ProcedureWindow&) {
      readLineConcept();
      Display();
    };
    // These are copies: anything set on lineConcept after this line would reach neither of them.
    // Only the control that starts the lookup differs.
    lookups = {lineConcept, lineConcept};
    lookups[0].entry = "?TRFI:IMPUTACION";
    lookups[1].button = "?CallLookup";
  }

  // When no new line can be primed the insert stops before anything else is set. The factor type
  // starts as "N", which is neither "P" nor "V", so ApplyLineRules leaves the factor entry
  // disabled and not required.
  int PrimeFields() override {
    if (!newLine_.prime(field("TRF:TRANSACCION").clipped())) return StepStop;
    field("TRFI:TP_FCT") = "N";
    return FormWindow::PrimeFields();
  }

  // The insert goes through newLine_, the object that primed the line, and not through the base
  // method. The display is refreshed whatever the result, so the screen follows any field the
  // insert changed.
  int InsertRecord() override {
    int rc = newLine_.insert();
    Display();
    return rc;
  }

  // The control is read before the base step, and nothing more is done once that step stops or
  // closes the form. Dimension controls go to references_ and its result is returned; the codes
  // below only redo what depends on them. The concept is not tested here because its lookup calls
  // conceptChosen.
  int TakeAccepted() override {
    int c = accepted();
    int rc = FormWindow::TakeAccepted();
    if (!c || rc == StepStop || closing()) return rc;
    if (references_.owns(c)) return references_.TakeAccepted(c);
    if (c == ctl("?TRFI:NTZ")) {
      trfi::showNatureSign(*this, field("TRFI:NTZ"));
      Display();
    } else if (c == ctl("?TRFI:TP_FCT") || c == ctl("?TRFI:TP_IMPT")) {
      trfi::ApplyLineRules(*this, references_);
    } else if (c == ctl("?TRFI:INDICEDEFAULT")) {
      // The check box is the gate of the references and switches no other entry, so a refresh is
      // enough and the full rules need not run.
      references_.refresh();
    }
    return rc;
  }

protected:
  // The concept must be read before the rules, because ApplyLineRules takes the references flag
  // from the IPF buffer. The lists are matched to the stored codes first; the rules match the
  // cost-generation list again if they fill in its code.
  void openingSteps() override {
    glo::CIA_TRC().set(glo::CIAUSR().get());
    readLineConcept();
    trfi::SyncImputationTypeList(*this);
    trfi::SyncFactorTypeList(*this);
    trfi::syncCostGenerationList(*this);
    trfi::ApplyLineRules(*this, references_);
    // Only a change shows the sign at opening; otherwise it is set when a nature or a concept is
    // accepted.
    if (REQUEST == ChangeRequest) trfi::showNatureSign(*this, field("TRFI:NTZ"));
    references_.readThirdPartyOption();
    Display();
  }

  // The global outlives the form, so the company set in openingSteps is blanked here.
  void cleanUp() override { glo::CIA_TRC().set(""); }

private:
  // The line's concept into the IPF buffer; blank when it has none.
  void readLineConcept() {
    FetchDescriptionRow("IPF", "IPF:IPFLLAVE",
                        {{"IPF:COMPANIA", glo::CIAUSR().snapshot()}, {"IPF:IMPUTACION", field("TRFI:IMPUTACION")}});
  }

  // A concept accepted or picked: its defaults, the rules. The sign stays the line's own nature's
  // (the concept's only when the line had none). OK's check of the entries keeps what the user
  // set since.
  void conceptChosen() {
    // OK accepts the entries again and so comes back here. Without this test, a factor the user
    // had changed from 1 to 2.5 on a "C" concept without a withholding rate would return to 1 just
    // before saving.
    if (!completing()) {
      trfi::ApplyConceptDefaults(*this);
      trfi::showNatureSign(*this, field("TRFI:NTZ"));
      Display();
    }
    trfi::ApplyLineRules(*this, references_);
  }

  ReferenceDimensions references_{*this, lineReferences()};
  NewTemplateLine newLine_{"TRFI"};
};

}  // namespace

void FrmTRFI_(const Args& args) { runProcedure<FrmTRFI>(args); }

}  // namespace kopa2
