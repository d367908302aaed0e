#include "shift_descriptions.h"

#include <kopa2/description_row.h>

#include <kopa/data/record.h>

namespace kopa2 {

using namespace kopa;

void FetchShift(const Value& code) { FetchDescriptionRow("TUJ", "TUJ:TUJLLAVE", {{"TUJ:TURNO", code}}); }

void RefreshShiftDescriptions(ProcedureWindow& window) {
  FetchShift(field("UTJ:TURNO"));
  FetchDescriptionRow("CDJ", "CDJ:CDJLLAVE", {{"CDJ:CAJA", field("UTJ:CAJA")}});
  window.Display();
}

void TakeRegisterFromShift(ProcedureWindow& window) {
  field("UTJ:CAJA") = field("TCJ:CAJA");
  RefreshShiftDescriptions(window);
}

}  // namespace kopa2
