// The window procedures of shifts and cashiers, by exported name.
#include "procedures.h"

#include <kopa/procedures.h>
#include <kopa2/shifts.h>

namespace kopa2 {

// Windows refer to each other by the upper-case name, so that string must match the one in their
// `procedures` lists. BrwTCJ, for example, names KOPA2:FRMUTJ as its procedure 2, and the entry
// here ties that name to FrmUTJ_.
void registerShiftProcedures() {
  const std::string group = "Turnos y cajeros";
  kopa::registerProcedure({"KOPA2:FRMTUJ", "Kopa2:FrmTUJ", "Registro de Turnos", group, FrmTUJ_});
  kopa::registerProcedure({"KOPA2:BRWTUJ", "Kopa2:BrwTUJ", "Turnos", group, BrwTUJ_});
  kopa::registerProcedure({"KOPA2:FRMUSJ", "Kopa2:FrmUSJ", "Registro de Usuarios", group, FrmUSJ_});
  kopa::registerProcedure({"KOPA2:BRWUSJ", "Kopa2:BrwUSJ", "Usuarios", group, BrwUSJ_});
  // The lists and forms of the register in the CDJ buffer.
  kopa::registerProcedure({"KOPA2:FRMTCJ", "Kopa2:FrmTCJ", "Registro Turnos por Caja", group, FrmTCJ_});
  kopa::registerProcedure({"KOPA2:BRWTCJ", "Kopa2:BrwTCJ", "Turnos por Caja", group, BrwTCJ_});
  // Shares its title with KOPA2:BRWTCJ, so only the names tell the two apart; FrmUTJCDJ uses this
  // one as its shift picker.
  kopa::registerProcedure({"KOPA2:BRWTCJCDJ", "Kopa2:BrwTCJCDJ", "Turnos por Caja", group, BrwTCJCDJ_});
  kopa::registerProcedure({"KOPA2:FRMUTJ", "Kopa2:FrmUTJ", "Registra Usuario por Turno", group, FrmUTJ_});
  kopa::registerProcedure({"KOPA2:FRMUTJCDJ", "Kopa2:FrmUTJCDJ", "Cajeros por Turno", group, FrmUTJCDJ_});
  kopa::registerProcedure({"KOPA2:BRWUTJ", "Kopa2:BrwUTJ", "Cajeros por Turno de la Caja", group, BrwUTJ_});
  // The cashier side and the shift side.
  kopa::registerProcedure({"KOPA2:BRWUSJUTJ", "Kopa2:BrwUSJUTJ", "Cajeros", group, BrwUSJUTJ_});
  // Named by BrwUSJUTJ as procedure 2; its own picker is KOPA2:BRWTUJTCJ, which in turn names
  // KOPA2:FRMTCJTUJ.
  kopa::registerProcedure({"KOPA2:FRMUTJTCJ", "Kopa2:FrmUTJTCJ", "Cajeros por Turno", group, FrmUTJTCJ_});
  kopa::registerProcedure({"KOPA2:BRWTUJTCJ", "Kopa2:BrwTUJTCJ", "Turnos", group, BrwTUJTCJ_});
  kopa::registerProcedure({"KOPA2:FRMTCJTUJ", "Kopa2:FrmTCJTUJ", "Registro Turnos por Caja", group, FrmTCJTUJ_});
}

}  // namespace kopa2
