// Kopa2:FrmTRDI: the form on one line of a deferral transaction's posting template: its
// deferral concept with the concept's nature, priority and item, target, factor type and
// factor, automatic generation and the default values of the concept's reference dimensions.
#include "procedures.h"

#include <kopa2/description_row.h>
#include <kopa2/dimension_slot.h>
#include <kopa2/keyed_reference_source.h>
#include <kopa2/procedure_window.h>
#include <kopa2/reference_dimensions.h>
#include <kopa2/template_line_priming.h>

#include <kopa/cl/file_manager.h>

namespace kopa2 {

using namespace kopa;

namespace {

// The default dimension values of the line: the reference rows of its concept (CPDR) bind them.
ReferenceDimensionsConfig lineReferences() {
  ReferenceDimensionsConfig c;
  // Button numbers do not follow the slot order, so each entry must keep its own button: Ubicacion
  // has ?Button6, Ccosto ?Button4 and Sucursal ?Button9.
  c.slots = {dimensionSlot("Ubicacion", "TRDI:UBICACION", "?Button6", "LOC:DSCUBICACION"),
             dimensionSlot("Area", "TRDI:AREA", "?Button7", "LOC:DSCAREA"),
             dimensionSlot("Ccosto", "TRDI:CCOSTO", "?Button4", "LOC:DSCCCOSTO"),
             dimensionSlot("Depto", "TRDI:DPTO", "?Button8", "LOC:DSCDPTO"),
             dimensionSlot("Grupo", "TRDI:GRUPO", "?Button12", "LOC:DSCGRUPO"),
             dimensionSlot("SubGrupo", "TRDI:SUBGRUPO", "?Button13", "LOC:DSCSUBGRUPO"),
             dimensionSlot("Proyecto", "TRDI:PROYECTO", "?Button5", "LOC:DSCPROYECTO"),
             dimensionSlot("Seccion", "TRDI:SECCION", "?Button10", "LOC:DSCSECCION"),
             dimensionSlot("Sucursal", "TRDI:SUCURSAL", "?Button9", "LOC:DSCSUCURSAL"),
             dimensionSlot("Producto", "TRDI:PRODUCTO", "?Button11", "LOC:DSCPRODUCTO")};
  // The key prefix is given as functions, so that the company and the concept are read when the
  // source is used. A concept changed on the form therefore brings its own CPDR rows at the next
  // refresh.
  c.source = std::make_unique<KeyedReferenceSource>(
      "CPDR", "CPDR:CPDRLLAVE",
      KeyedReferenceSource::Prefix{{"CPDR:COMPANIA", [] { return glo::CIAUSR().get(); }},
                                   {"CPDR:CONCEPTO", [] { return field("TRDI:CPTODFR").clipped(); }}},
      SqlReferenceSource::Fields{"CPDR:COMPANIA", "CPDR:CONCEPTO", "CPDR:INDICE"});
  // The line's own switch decides whether dimensions apply: "1" opens the gate and "0" closes it,
  // whatever reference rows the concept has.
  c.gate = [] { return readNumber(field("TRDI:INDICEDEFAULT").clipped()) != 0; };
  c.container = "?TAB:2";
  c.containerAction = ContainerAction::Enable;
  c.countAccumulates = true;
  return c;
}

class FrmTRDI : public FormWindow {
public:
  FrmTRDI() : FormWindow("Kopa2:FrmTRDI", "KOPA2062", "TRDI") {
    tables = {{"CPD", true}, {"DTR", true}};
    historyFields = {{"?TRDI:CPTODFR", 2},    {"?TRDI:PRIORIDAD", 4},  {"?TRDI:APLICARA", 5},
                     {"?TRDI:IND_GEN", 6},    {"?TRDI:NTZ", 7},        {"?TRDI:ITEM", 8},
                     {"?TRDI:INDICEDEFAULT", 9}, {"?TRDI:CCOSTO", 10}, {"?TRDI:PROYECTO", 11},
                     {"?TRDI:UBICACION", 12}, {"?TRDI:AREA", 13},      {"?TRDI:DPTO", 14},
                     {"?TRDI:SUCURSAL", 15},  {"?TRDI:SECCION", 16},   {"?TRDI:PRODUCTO", 17},
                     {"?TRDI:GRUPO", 18},     {"?TRDI:SUBGRUPO", 19},  {"?TRDI:TP_FCT", 20},
                     {"?TRDI:FACTOR", 21}};
    rightsControls = {"?CallLookup",    "?TRDI:FACTOR",   "?TRDI:ITEM",      "?TRDI:CPTODFR", "?TRDI:CCOSTO",
                      "?Button4",       "?TRDI:PROYECTO", "?Button5",        "?TRDI:UBICACION", "?Button6",
                      "?TRDI:AREA",     "?Button7",       "?TRDI:DPTO",      "?TRDI:SUCURSAL", "?Button8",
                      "?TRDI:SECCION",  "?Button9",       "?TRDI:PRODUCTO",  "?Button11",      "?TRDI:GRUPO",
                      "?Button12",      "?Button10",      "?TRDI:SUBGRUPO",  "?Button13",      "?OK",
                      "?Cancel",        "?Help"};
    procedures = {{1, "KOPA2:BRWCPD"}};

    CodeLookup lineConcept{.field = "TRDI:CPTODFR",
                           .table = "CPD",
                           .key = "CPD:CPDLLAVE",
                           .code = "CPD:CONCEPTO",
                           .primes = {{"CPD:COMPANIA", "TRDI:COMPANIA"}},
                           .company = false,
                           .list = 1,
                           .copyBack = {{"TRDI:COMPANIA", "CPD:COMPANIA"}, {"TRDI:CPTODFR", "CPD:CONCEPTO"}},
                           .followUp = [this](ProcedureWindow&) { conceptChosen(); }};
    // The list leaves the row it last showed, not the line's concept: the line's own comes back.
    CodeLookup typed = lineConcept;
    typed.entry = "?TRDI:CPTODFR";
    typed.cancelled = [this](ProcedureWindow&) {
      readLineConcept();
      Display();
    };
    CodeLookup picked = lineConcept;
    picked.button = "?CallLookup";
    picked.cancelled = [this](ProcedureWindow&) {
      readLineConcept();
      conceptChosen();
    };
    lookups = {typed, picked};
    dependentControls = {
        // Default dimension values only under a concept that carries references.
        {.flag = "CPD:IND_REF",
         .holds = Is({"1"}),
         .enabled = {"?TRDI:INDICEDEFAULT"},
         .cleared = "TRDI:INDICEDEFAULT",
         .clearing = Clearing::AtOnce},
        // "P" shows the factor with its prompt and "%", "V" the factor alone, anything else none.
        {.flag = "TRDI:TP_FCT", .holds = IsAnyCase({"P", "V"}), .shown = {"?TRDI:FACTOR"}},
        {.flag = "TRDI:TP_FCT", .holds = IsAnyCase({"P"}), .shown = {"?TRDI:FACTOR:Prompt", "?TRDI:FACTOR:Percent"}},
        // A line without a factor type is stored without a factor, whatever was typed before.
        {.flag = "TRDI:TP_FCT", .holds = Not(Is({"N"})), .cleared = "TRDI:FACTOR"}};
  }

  int PrimeFields() override {
    // The line is primed from the transaction highlighted in the browse. When that fails the
    // insert stops before the base primes anything.
    if (!newLine_.prime(field("TRD:TRANSACCION").clipped())) return StepStop;
    Display();
    return FormWindow::PrimeFields();
  }

  int InsertRecord() override {
    // The insert goes through the same NewTemplateLine that primed the record, and its result is
    // returned in place of a call to the base method.
    int rc = newLine_.insert();
    Display();
    return rc;
  }

  void Ask() override {
    readLineConcept();
    if (REQUEST == InsertRequest) field("TRDI:TP_FCT") = "N";
    ApplyConceptReferenceFlag();
    FormWindow::Ask();
  }

  int TakeAccepted() override {
    int c = accepted();
    int rc = FormWindow::TakeAccepted();
    if (!c || rc == StepStop || closing()) return rc;
    if (references_.owns(c)) return references_.TakeAccepted(c);
    if (c == ctl("?TRDI:INDICEDEFAULT") || c == ctl("?TRDI:IND_GEN")) references_.refresh();
    return rc;
  }

private:
  // The line's concept into the CPD buffer; blank when it has none.
  void readLineConcept() {
    FetchDescriptionRow("CPD", "CPD:CPDLLAVE",
                        {{"CPD:COMPANIA", glo::CIAUSR().snapshot()}, {"CPD:CONCEPTO", field("TRDI:CPTODFR")}});
  }

  // Expects the chosen concept in the CPD buffer, since both steps read it from there.
  void conceptChosen() {
    DefaultNatureFromConcept();
    ApplyConceptReferenceFlag();
  }

  void DefaultNatureFromConcept() {
    // The concept only supplies a missing nature. One already on the line stays, even when another
    // concept is chosen.
    if (field("TRDI:NTZ").blank()) field("TRDI:NTZ") = field("CPD:NTZ");
  }

  // The concept read decides the default dimension values; the references follow.
  void ApplyConceptReferenceFlag() {
    applyDependentControls();
    references_.refresh();
    Display();
  }

  // Can be built together with the form, because the functions in its configuration read the
  // record only when they are called.
  ReferenceDimensions references_{*this, lineReferences()};
  // PrimeFields and InsertRecord share this one object, so it must live as long as the form does.
  NewTemplateLine newLine_{"TRDI"};
};

}  // namespace

void FrmTRDI_(const Args& args) { runProcedure<FrmTRDI>(args); }

}  // namespace kopa2
