// Kopa2:FrmCPJ: the form on one cash concept: its payment-form requirement, nature, value type
// and amount, accounting policy, concept type with its tax concept, advance and receivable
// concepts, the references flags and, on the tab "Referencias", the default values of its
// reference dimensions.
#include "cash_concept_references.h"
#include "procedures.h"

#include <kopa2/drop_list_position.h>
#include <kopa2/policy_lookup.h>
#include <kopa2/procedure_window.h>
#include <kopa2/resizable_window.h>

#include <optional>

namespace kopa2 {

using namespace kopa;

namespace {

constexpr const char* kPolicyTable = "CPJ";

// A financial concept of the user's company, typed or picked from the concept list.
CodeLookup financialConcept(std::string entry, std::string button) {
  return {.entry = std::move(entry),
          .button = std::move(button),
          .table = "IPF",
          .key = "IPF:IPFLLAVE",
          .code = "IPF:IMPUTACION",
          .list = 3};
}

class FrmCPJ : public Resizable<FormWindow> {
public:
  FrmCPJ() : Resizable("Kopa2:FrmCPJ", "KOPA2046", "CPJ") {
    tables = {{"CPJ", true}, {"CUPC", false}, {"DTR", false}, {"IPF", false}};
    historyFields = {{"?CPJ:CPTCDJ", 1},         {"?CPJ:DESCRIPCION", 2},   {"?CPJ:REQFPAGO", 3},
                     {"?CPJ:FORMAPAGO", 4},      {"?CPJ:NTZ", 5},           {"?CPJ:TPVALOR", 6},
                     {"?CPJ:VALOR", 7},          {"?CPJ:POLCONTABLE", 8},   {"?CPJ:TPCONCEPTO", 9},
                     {"?CPJ:IVA", 10},           {"?CPJ:IND_REF", 11},      {"?CPJ:INDICEDEFAULT", 12},
                     {"?CPJ:CCOSTO", 13},        {"?CPJ:PROYECTO", 14},     {"?CPJ:UBICACION", 15},
                     {"?CPJ:AREA", 16},          {"?CPJ:DPTO", 17},         {"?CPJ:SUCURSAL", 18},
                     {"?CPJ:SECCION", 19},       {"?CPJ:GRUPO", 20},        {"?CPJ:SUBGRUPO", 21},
                     {"?CPJ:IND_ANTICIPO", 22},  {"?CPJ:IMPUTACION", 23},   {"?CPJ:IPF_FACTURACION", 24},
                     {"?CPJ:IND_REINTEGRO", 25}};
    rightsControls = {"?CPJ:CPTCDJ",     "?CPJ:DESCRIPCION", "?CPJ:FORMAPAGO",      "?CallLookup",   "?CPJ:VALOR",
                      "?CPJ:POLCONTABLE", "?CallLookup:2",   "?CPJ:IVA",            "?CallLookup:3", "?CPJ:IMPUTACION",
                      "?CallLookup:4",   "?CPJ:IPF_FACTURACION", "?CallLookup:5",   "?CPJ:CCOSTO",   "?Button13",
                      "?CPJ:PROYECTO",   "?Button7",         "?CPJ:UBICACION",      "?Button19",     "?CPJ:DPTO",
                      "?Button40",       "?CPJ:AREA",        "?Button15",           "?CPJ:GRUPO",    "?Button21",
                      "?CPJ:SUBGRUPO",   "?Button22",        "?CPJ:SECCION",        "?Button11",     "?CPJ:SUCURSAL",
                      "?Button12",       "?OK",              "?Cancel",             "?Help"};
    procedures = {{1, "KOPA2:BRWFPF"}, {2, "KOPAC:BRWCUPC"}, {3, "KOPA2:BRWIPF"}};

    // The payment-form list may open the payment-form form, which blanks the policy table when
    // it closes: the policy lookup keeps listing the cash-concept policies.
    CodeLookup paymentForm{.entry = "?CPJ:FORMAPAGO",
                           .button = "?CallLookup",
                           .table = "FPF",
                           .key = "FPF:FPFLLAVE",
                           .code = "FPF:FORMAPAGO",
                           .list = 1,
                           .context = [this](ProcedureWindow&) { savedPolicyTable_ = glo::CUPCTABLA().get(); },
                           .followUp = [this](ProcedureWindow&) { restorePolicyTable(); },
                           .cancelled = [this](ProcedureWindow&) { restorePolicyTable(); }};
    CodeLookup policy = PolicyLookup("?CPJ:POLCONTABLE", "?CallLookup:2", 2);
    // Whatever a list opened meanwhile left there, the picker lists the cash-concept policies.
    policy.context = [](ProcedureWindow&) { glo::CUPCTABLA().set(kPolicyTable); };
    lookups = {paymentForm,
               policy,
               financialConcept("?CPJ:IVA", "?CallLookup:3"),
               financialConcept("?CPJ:IMPUTACION", "?CallLookup:4"),
               financialConcept("?CPJ:IPF_FACTURACION", "?CallLookup:5")};
    dependentControls = {
        // The payment form only when the requirement names one, the amount only when it is
        // fixed, the tax concept (which keeps its value when hidden) only for concepts other than
        // normal ones.
        {.flag = "CPJ:REQFPAGO",
         .holds = Not(IsAnyCase({"D", "N"})),
         .shown = {"?CPJ:FORMAPAGO:Prompt", "?CPJ:FORMAPAGO", "?CallLookup"},
         .required = {"?CPJ:FORMAPAGO"},
         .cleared = "CPJ:FORMAPAGO",
         .clearing = Clearing::AtOnce},
        {.flag = "CPJ:TPVALOR",
         .holds = IsAnyCase({"F"}),
         .shown = {"?CPJ:VALOR:Prompt", "?CPJ:VALOR"},
         .required = {"?CPJ:VALOR"},
         .cleared = "CPJ:VALOR",
         .clearing = Clearing::AtOnce},
        {.flag = "CPJ:TPCONCEPTO", .holds = Not(IsAnyCase({"N"})), .shown = {"?CPJ:IVA:Prompt", "?CPJ:IVA", "?CallLookup:3"}},
        // A concept that is no advance keeps no advance concept, whatever was typed before.
        {.flag = "CPJ:IND_ANTICIPO",
         .holds = Ticked(),
         .shown = {"?CPJ:IMPUTACION:Prompt", "?CPJ:IMPUTACION", "?CallLookup:4"},
         .required = {"?CPJ:IMPUTACION"},
         .cleared = "CPJ:IMPUTACION"},
        {.flag = "CPJ:IND_REF", .holds = Is({"1"}), .shown = {"?CPJ:INDICEDEFAULT"}},
        // Last: at opening the tab follows "Referencias por Defecto ?" alone.
        {.flag = "CPJ:INDICEDEFAULT", .holds = Is({"1"}), .shown = {"?TAB2"}}};
  }

  int PrimeFields() override {
    field("CPJ:REQFPAGO") = "N";
    field("CPJ:NTZ") = "DB";
    field("CPJ:TPVALOR") = "D";
    field("CPJ:TPCONCEPTO") = "N";
    return Resizable::PrimeFields();
  }

  void Ask() override {
    if (REQUEST == InsertRequest || REQUEST == ChangeRequest || REQUEST == ViewRequest)
      win().title = "Registro Conceptos de Caja";
    Resizable::Ask();
  }

  int TakeAccepted() override {
    int c = accepted();
    // OK: the default values go when the concept holds none, before the required check.
    if (c && c == ctl("?OK")) {
      Update();
      ClearDefaultReferences();
    }
    int rc = Resizable::TakeAccepted();
    if (!c || rc == StepStop || closing()) return rc;
    if (references_.owns(c)) return references_.TakeAccepted(c);
    // A concept without references holds no default values.
    if (c == ctl("?CPJ:IND_REF") && field("CPJ:IND_REF").clipped() != "1") {
      field("CPJ:INDICEDEFAULT") = "0";
      applyDependentControls();
    } else if (c == ctl("?CPJ:INDICEDEFAULT") && holdsDefaults()) {
      references_.refresh();
      Display();
    }
    return rc;
  }

protected:
  void openingSteps() override {
    Resizable::openingSteps();
    field("CUPC:COMPANIA") = glo::CIAUSR().get();
    glo::CUPCTABLA().set(kPolicyTable);
    policyTableSet_ = true;
    field("IPF:COMPANIA") = glo::CIAUSR().get();
    // The policy is never required.
    win().setRequired(ctl("?CPJ:POLCONTABLE"), false);
    SyncCashConceptDropLists();
    // The groups first, as the references find them; the frame applies them again after.
    applyDependentControls();
    references_.refresh();
  }

  // Only a form that set the policy table blanks it: a refused one leaves another window's.
  void cleanUp() override {
    if (policyTableSet_) glo::CUPCTABLA().set("");
  }

private:
  bool holdsDefaults() { return field("CPJ:INDICEDEFAULT").clipped() == "1"; }

  // The drop lists show the item of the stored code, the last for a code outside the list; the
  // record keeps its code until the user chooses an item.
  void SyncCashConceptDropLists() {
    ShowStoredItems(*this, {{"?CPJ:REQFPAGO"}, {"?CPJ:TPVALOR"}, {"?CPJ:TPCONCEPTO"}});
    Display();
  }

  // A concept without default values stores every slot blank.
  void ClearDefaultReferences() {
    if (holdsDefaults()) return;
    references_.unbindAll();
    for (const DimensionSlot& s : references_.slots()) field(s.field) = "";
    Display();
  }

  void restorePolicyTable() {
    if (!savedPolicyTable_) return;
    glo::CUPCTABLA().set(*savedPolicyTable_);
    savedPolicyTable_.reset();
  }

  ReferenceDimensions references_{*this, CashConceptReferences()};
  std::optional<std::string> savedPolicyTable_;  // across the payment-form lookup
  bool policyTableSet_ = false;
};

}  // namespace

void FrmCPJ_(const Args& args) { runProcedure<FrmCPJ>(args); }

}  // namespace kopa2
