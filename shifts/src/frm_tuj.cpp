// Kopa2:FrmTUJ: the form on one shift. Only the time halves of its start and end are edited; the
// date halves go back as they were read.
#include "procedures.h"

#include <kopa2/procedure_window.h>

namespace kopa2 {

using namespace kopa;

namespace {

class FrmTUJ : public FormWindow {
public:
  FrmTUJ() : FormWindow("Kopa2:FrmTUJ", "KOPA2028", "TUJ") {
    tables = {{"TUJ", false}};
    historyFields = {{"?TUJ:TURNO", 1}, {"?TUJ:DESCRIPCION", 2}, {"?TUJ:HORA_INI_TIME", 4}, {"?TUJ:HORA_FIN_TIME", 6}};
    rightsControls = {"?TUJ:TURNO", "?TUJ:DESCRIPCION", "?TUJ:HORA_INI_TIME", "?TUJ:HORA_FIN_TIME",
                      "?OK",        "?Cancel",          "?Help"};
  }
};

}  // namespace

void FrmTUJ_(const Args& args) { runProcedure<FrmTUJ>(args); }

}  // namespace kopa2
