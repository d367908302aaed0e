// Kopa2:FrmBCU: the form on one branch of a bank. The bank comes from the banks browse's
// highlighted bank and is shown read-only.
#include "procedures.h"

#include <kopa2/procedure_window.h>

namespace kopa2 {

namespace {

class FrmBCU : public FormWindow {
public:
  FrmBCU() : FormWindow("Kopa2:FrmBCU", "KOPA2019", "BCU") {
    // The branch table itself is used on demand.
    tables = {{"BCO", false}};
    historyFields = {{"?BCU:BANCO", 1},           {"?BCU:COD_ENT", 4},  {"?BCU:CAMPO1", 5},
                     {"?BCU:SUCURSALALTERNO", 6}, {"?BCU:SUCURSAL", 2}, {"?BCU:DESCRIPCION", 3}};
    rightsControls = {"?BCU:BANCO", "?BCU:COD_ENT", "?BCU:CAMPO1",   "?BCU:SUCURSALALTERNO", "?OK",
                      "?Cancel",    "?Help",        "?BCU:SUCURSAL", "?BCU:DESCRIPCION"};
  }
};

}  // namespace

void FrmBCU_(const Args& args) { runProcedure<FrmBCU>(args); }

}  // namespace kopa2
