// Kopa2:FrmCCJ: the form on one billing centre; plain entries, no lookups and no rules.
#include "procedures.h"

#include <kopa2/procedure_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

// The constructor is the whole form: it fills the base's settings and overrides no handler, so
// opening, saving and closing run as FormWindow does them.
class FrmCCJ : public FormWindow {
public:
  FrmCCJ() : FormWindow("Kopa2:FrmCCJ", "KOPA2049", "CCJ") {
    tables = {{"CCJ", true}};
    // The numbers are field positions in the CCJ record, not places on the window: 2 is followed
    // by 4.
    historyFields = {{"?CCJ:IDCCJ", 1},     {"?CCJ:DESCRIPCION", 2}, {"?CCJ:DIRECCION", 4},
                     {"?CCJ:TELEFONOS", 5}, {"?CCJ:CIUDAD", 6},      {"?CCJ:JERARQUIA", 7},
                     {"?CCJ:RESPONSABLE", 8}, {"?CCJ:MONTO_MAX", 9}, {"?CCJ:MONTO_MIN", 10}};
    rightsControls = {"?CCJ:IDCCJ",     "?CCJ:DESCRIPCION", "?CCJ:DIRECCION",   "?CCJ:TELEFONOS",
                      "?CCJ:CIUDAD",    "?CCJ:JERARQUIA",   "?CCJ:RESPONSABLE", "?CCJ:MONTO_MAX",
                      "?CCJ:MONTO_MIN", "?OK",              "?Cancel",          "?Help"};
  }
};

}  // namespace

void FrmCCJ_(const Args& args) { runProcedure<FrmCCJ>(args); }

}  // namespace kopa2
