#pragma once
// Rows of the shift and cashier tables for the tests.
#include "../cashregister/cash_rows.h"

#include <kopa/rt/date.h>

#include <string>

namespace kopa2::testing {

inline std::string timeText(int hours, int minutes) { return std::to_string(kopa::timeOfDay(hours, minutes)); }

inline void addShift(const std::string& code, const std::string& name, const std::string& start = "",
                     const std::string& end = "") {
  addRow("TUJ", {{"TUJ:TURNO", code}, {"TUJ:DESCRIPCION", name}, {"TUJ:HORA_INI_TIME", start},
                 {"TUJ:HORA_FIN_TIME", end}});
}

inline void addCashier(const std::string& code, const std::string& name, const std::string& employee = "") {
  addRow("USJ", {{"USJ:USUARIO", code}, {"USJ:NOMBRE", name}, {"USJ:GRUPO", "CAJ"}, {"USJ:EMPLEADO", employee}});
}

}  // namespace kopa2::testing
