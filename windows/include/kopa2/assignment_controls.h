#pragma once
// What the three forms of a cashier's assignment to a register shift share: the role and the
// state options, each radio storing the first letter of its text, and the buttons.
#include <kopa2/control_append.h>

#include <vector>

namespace kopa2::wd {

inline std::vector<ControlDef> assignmentOptions(const std::string& parent) {
  return {
      option("?UTJ:TIPO_USR", "Tipo Usuario", "UTJ:TIPO_USR", parent),
      radio("?UTJ:TIPO_USR:Radio1", "Usuario", "?UTJ:TIPO_USR"),
      radio("?UTJ:TIPO_USR:Radio2", "Supervisor", "?UTJ:TIPO_USR"),
      option("?UTJ:ESTADO", "Estado", "UTJ:ESTADO", parent),
      radio("?UTJ:ESTADO:Radio1", "Activo", "?UTJ:ESTADO"),
      radio("?UTJ:ESTADO:Radio2", "Inactivo", "?UTJ:ESTADO"),
      button("?OK", "&Aceptar", "", "", kopa::AttrDefault),
      button("?Cancel", "&Cancelar"),
      button("?Help", "A&yuda"),
  };
}

// The shift's name and hours beside its code.
inline std::vector<ControlDef> shiftShown(const std::string& parent) {
  return {
      show("?TUJ:DESCRIPCION", "TUJ:DESCRIPCION", "@s30", parent),
      show("?TUJ:HORA_INI_TIME", "TUJ:HORA_INI_TIME", "@T1", parent),
      show("?TUJ:HORA_FIN_TIME", "TUJ:HORA_FIN_TIME", "@T1", parent),
  };
}

}  // namespace kopa2::wd
