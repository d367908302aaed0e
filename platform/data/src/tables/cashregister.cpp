// Cash register setup: variable definitions and the values of each register's variables.
#include "declarations.h"

namespace kopa {

// Adds the variable definitions and their values to the catalog as two tables that share USO and
// IDVARIABLE, with no relation between them declared here.
void declareCashRegisterTables(Catalog& c) {
  c.add(TableBuilder("VGS", "Variables Generales")
            .field("IDVARIABLE", cstring(21))
            .field("USO", cstring(21))
            .field("DESCRIPCION", cstring(46))
            .field("TIPO", cstring(21))
            .key("VGSIDVARIABLE", {"IDVARIABLE", "USO"})
            .key("VGSLLAVE1", {"USO", "IDVARIABLE"}, false)
            .build());

  // The unique key starts with IDENTIFICADOR, so one variable can hold a separate DATO for each
  // identifier within a use.
  c.add(TableBuilder("VGSD", "Valores de Variables")
            .field("USO", cstring(21))
            .field("IDENTIFICADOR", cstring(21))
            .field("IDVARIABLE", cstring(21))
            .field("DATO", cstring(61))
            .field("COMPLEMENTO", cstring(51))
            .key("VGSDIDENTIFICADOR", {"IDENTIFICADOR", "USO", "IDVARIABLE"})
            .build());
}

}  // namespace kopa
