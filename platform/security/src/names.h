#pragma once
// How the security tables hold names (not part of the module's interface).
#include <kopa/rt/value.h>
#include <kopa/waq55.h>

#include <string>
#include <string_view>

namespace kopa::waq55::detail {

constexpr size_t kProcedureWidth = 40;  // WAQD:PROCESO, WAQC:PROCESO, WAQP:PROCESO

// Procedure names are stored and looked up in upper case: "Kopa2:FrmTRF" and "KOPA2:FRMTRF" are
// one procedure. Control names keep the exact text of the window's rights list.
inline std::string procedureKey(std::string_view procedure) { return upper(clip(procedure)); }

// The key of a procedure about to be stored: refused when blank or wider than the tables hold.
inline std::string storedProcedureKey(std::string_view procedure) {
  std::string key = procedureKey(procedure);
  if (key.empty()) throw SecurityError("Falta el nombre del procedimiento");
  if (textLength(key) > kProcedureWidth)
    throw SecurityError("El nombre del procedimiento admite hasta 40 caracteres");
  return key;
}

}  // namespace kopa::waq55::detail
