#pragma once
// The parts the register's shift window and the register-shift picker share: the register's
// shifts with their names and hours, and the tab with the register shown and the locator.
#include <kopa2/control_append.h>

#include <vector>

namespace kopa2::wd {

// "?Browse:1": the shifts of the register in the CDJ buffer.
inline ControlDef registerShiftList() {
  return list("?Browse:1", {
      column("Turno", "TCJ:TURNO", "@s2", 24),
      column("Descripción", "TUJ:DESCRIPCION", "@s40", 140),
      column("Inicial", "TUJ:HORA_INI_TIME", "@T1", 32, false, "Horas"),
      column("Final", "TUJ:HORA_FIN_TIME", "@T1", 32, false, "Horas"),
      column("Cambia de Fecha", "TCJ:IND_CHG_FEC", "@s1", 24),
      carried("TCJ:CAJA"),
  });
}

// The sheet "?CurrentTab" with its tab "Turno": the register, display only, and the locator.
inline std::vector<ControlDef> registerShiftTab() {
  const std::string t = "?Tab:1";
  return {
      sheet("?CurrentTab"),
      tab(t, "Turno", "?CurrentTab"),
      show("?CDJ:CAJA", "CDJ:CAJA", "@s4", t),
      show("?CDJ:DESCRIPCION", "CDJ:DESCRIPCION", "@s30", t),
      prompt("?TCJ:TURNO:Prompt", "Turno :", t),
      entry("?TCJ:TURNO", "TCJ:TURNO", "@s2", "", 0, t),
  };
}

}  // namespace kopa2::wd
