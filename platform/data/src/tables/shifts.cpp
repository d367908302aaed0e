// Shifts and cashiers: the shifts of the working day, the shifts each register works, the
// cashiers taken over from the security users and the cashiers put on a register's shifts. None
// has a company: they are shared by every company.
#include "declarations.h"

namespace kopa {

void declareShiftTables(Catalog& c) {
  // Fields in record order: a field's position is its number in the form's history copy. A start
  // or end is kept as its date half and its time half; only the time half is edited.
  c.add(TableBuilder("TUJ", "Turnos")
            .field("TURNO", cstring(5))
            .field("DESCRIPCION", cstring(31))
            .field("HORA_INI_DATE", dateField())
            .field("HORA_INI_TIME", timeField())
            .field("HORA_FIN_DATE", dateField())
            .field("HORA_FIN_TIME", timeField())
            .key("TUJLLAVE", {"TURNO"})
            .build());

  // The credential only in the security module's protected form.
  c.add(TableBuilder("USJ", "Cajeros")
            .field("USUARIO", cstring(31))
            .field("IDPASSWORD", cstring(301))
            .field("NOMBRE", cstring(161))
            .field("GRUPO", cstring(5))
            .field("EMPLEADO", cstring(21))
            .field("IDADMINISTRADOR", cstring(2))
            .key("USJLLAVE", {"USUARIO"})
            .key("USJLLAVE2", {"NOMBRE", "USUARIO"}, false)
            .build());

  c.add(TableBuilder("TCJ", "Turnos por Caja")
            .field("CAJA", cstring(5))
            .field("TURNO", cstring(5))
            .field("IND_CHG_FEC", cstring(2))
            .key("TCJLLAVE", {"TURNO", "CAJA"})
            .key("TCJLLAVE1", {"CAJA", "TURNO"}, false)
            .build());

  c.add(TableBuilder("UTJ", "Cajeros por Turno")
            .field("CAJA", cstring(5))
            .field("TURNO", cstring(5))
            .field("USUARIO", cstring(31))
            .field("TIPO_USR", cstring(2))
            .field("ESTADO", cstring(2))
            .key("UTJLLAVE", {"CAJA", "TURNO", "USUARIO"})
            .key("UTJLLAVE2", {"CAJA", "USUARIO", "TURNO"}, false)
            .build());

  c.relate({"CDJ", "TCJ", {{"CAJA", "CAJA"}}});
  c.relate({"TUJ", "TCJ", {{"TURNO", "TURNO"}}});
  c.relate({"TCJ", "UTJ", {{"CAJA", "CAJA"}, {"TURNO", "TURNO"}}});
  // An assignment may be stored before its cashier is chosen.
  c.relate({"USJ", "UTJ", {{"USUARIO", "USUARIO"}}, true});
}

}  // namespace kopa
