#pragma once
// Rows of the shift and cashier tables for the tests.
#include "../cashregister/cash_rows.h"

#include <kopa/rt/date.h>

#include <algorithm>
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

// The first `columns` cells of every row a list shows.
inline std::vector<Texts> shownRows(const kopa::Control& list, size_t columns) {
  std::vector<Texts> out = shownRows(list);
  for (Texts& row : out) row.resize(std::min(row.size(), columns));
  return out;
}

inline void addRegister(const std::string& code, const std::string& name) {
  addRow("CDJ", {{"CDJ:CAJA", code}, {"CDJ:DESCRIPCION", name}});
}

inline void addRegisterShift(const std::string& reg, const std::string& shift, const std::string& flag = "") {
  addRow("TCJ", {{"TCJ:CAJA", reg}, {"TCJ:TURNO", shift}, {"TCJ:IND_CHG_FEC", flag}});
}

// A register shift or an assignment whose register, shift or cashier the tables lack, as another
// program may have left it.
inline void addRegisterShiftUnchecked(const std::string& reg, const std::string& shift) {
  addRowUnchecked("TCJ", {{"TCJ:CAJA", reg}, {"TCJ:TURNO", shift}});
}
inline void addAssignmentUnchecked(const std::string& reg, const std::string& shift, const std::string& cashier,
                                   const std::string& role = "U", const std::string& state = "A") {
  addRowUnchecked("UTJ", {{"UTJ:CAJA", reg}, {"UTJ:TURNO", shift}, {"UTJ:USUARIO", cashier}, {"UTJ:TIPO_USR", role},
                          {"UTJ:ESTADO", state}});
}

inline void addAssignment(const std::string& reg, const std::string& shift, const std::string& cashier,
                          const std::string& role = "U", const std::string& state = "A") {
  addRow("UTJ", {{"UTJ:CAJA", reg}, {"UTJ:TURNO", shift}, {"UTJ:USUARIO", cashier}, {"UTJ:TIPO_USR", role},
                 {"UTJ:ESTADO", state}});
}

// The register read into the procedure thread's CDJ buffer, as the configuration window leaves it.
inline std::function<void()> registerInBuffer(const std::string& code) {
  return [code] {
    kopa::buffer("CDJ").clear();
    kopa::field("CDJ:CAJA") = code;
    ASSERT_EQ(kopa::Access("CDJ").Fetch("CDJ:CDJLLAVE"), 0);
  };
}

}  // namespace kopa2::testing
