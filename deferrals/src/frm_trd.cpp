// Kopa2:FrmTRD: the form on one deferral transaction: its code, name and accounting policy.
#include "procedures.h"

#include <kopa2/policy_lookup.h>
#include <kopa2/procedure_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

// The form adds only two things to FormWindow: the company of a new transaction and the lookup
// that fills its accounting policy.
class FrmTRD : public FormWindow {
public:
  FrmTRD() : FormWindow("Kopa2:FrmTRD", "KOPA2057", "TRD") {
    tables = {{"TRD", true}, {"CUPC", true}};
    historyFields = {{"?TRD:TRANSACCION", 2}, {"?TRD:DESCRIPCION", 3}, {"?TRD:POLCONTABLE", 4}};
    rightsControls = {"?TRD:TRANSACCION", "?TRD:DESCRIPCION", "?CallLookup", "?TRD:POLCONTABLE",
                      "?OK",              "?Cancel",          "?Help"};
    procedures = {{1, "KOPAC:SLCCUPC"}};
    // The 1 refers to the entry in procedures, so the two numbers must change together.
    lookups = {PolicyLookup("?TRD:POLCONTABLE", "?CallLookup", 1)};
  }

  // The company is not among the form's entry fields, so it is filled in here, before the base
  // primes the rest of the new record.
  int PrimeFields() override {
    field("TRD:COMPANIA") = glo::CIAUSR().get();
    return FormWindow::PrimeFields();
  }
};

}  // namespace

void FrmTRD_(const Args& args) { runProcedure<FrmTRD>(args); }

}  // namespace kopa2
