// The window procedures of shifts and cashiers, by exported name.
#include <kopa/procedures.h>
#include <kopa2/shifts.h>

namespace kopa2 {

void registerShiftProcedures() {
  const std::string group = "Turnos y cajeros";
  kopa::registerProcedure({"KOPA2:FRMTUJ", "Kopa2:FrmTUJ", "Registro de Turnos", group, FrmTUJ_});
  kopa::registerProcedure({"KOPA2:BRWTUJ", "Kopa2:BrwTUJ", "Turnos", group, BrwTUJ_});
  kopa::registerProcedure({"KOPA2:FRMUSJ", "Kopa2:FrmUSJ", "Registro de Usuarios", group, FrmUSJ_});
  kopa::registerProcedure({"KOPA2:BRWUSJ", "Kopa2:BrwUSJ", "Usuarios", group, BrwUSJ_});
}

}  // namespace kopa2
