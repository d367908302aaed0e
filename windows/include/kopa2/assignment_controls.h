#pragma once
// What the three forms of a cashier's assignment to a register shift share: the shift shown, the
// role and the state options, each radio storing the first letter of its text, and the buttons.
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

// The shift's name beside its code (`code`, the control that shows or takes it), then its hours,
// each under its prompt.
inline std::vector<ControlDef> shiftShown(const std::string& parent, const std::string& code) {
  ControlDef name = show("?TUJ:DESCRIPCION", "TUJ:DESCRIPCION", "@s30", parent);
  name.with = code;
  return {
      name,
      prompt("?TUJ:HORA_INI_TIME:Prompt", "Hora inicial :", parent),
      show("?TUJ:HORA_INI_TIME", "TUJ:HORA_INI_TIME", "@T1", parent),
      prompt("?TUJ:HORA_FIN_TIME:Prompt", "Hora Final :", parent),
      show("?TUJ:HORA_FIN_TIME", "TUJ:HORA_FIN_TIME", "@T1", parent),
  };
}

}  // namespace kopa2::wd
