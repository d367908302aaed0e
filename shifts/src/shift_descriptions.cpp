#include "shift_descriptions.h"

#include <kopa2/description_row.h>

#include <kopa/data/record.h>

namespace kopa2 {

using namespace kopa;

void FetchShift(const Value& code) { FetchDescriptionRow("TUJ", "TUJ:TUJLLAVE", {{"TUJ:TURNO", code}}); }

void RefreshShiftDescriptions(ProcedureWindow& window) {
  FetchShift(field("UTJ:TURNO"));
  // The register-side windows work on the register in the CDJ buffer: when it already holds the
  // assignment's register there is nothing to read, and the caller's row stays untouched.
  Record& shown = buffer("CDJ");
  if (!(shown["CDJ:CAJA"] == field("UTJ:CAJA")) || !shown.position())
    FetchDescriptionRow("CDJ", "CDJ:CDJLLAVE", {{"CDJ:CAJA", field("UTJ:CAJA")}});
  window.Display();
}

void TakeRegisterFromShift(ProcedureWindow& window) {
  // A picker left empty leaves no register shift in the TCJ buffer: the assignment keeps its
  // register rather than taking none.
  if (!field("TCJ:CAJA").blank()) field("UTJ:CAJA") = field("TCJ:CAJA");
  RefreshShiftDescriptions(window);
}

}  // namespace kopa2
