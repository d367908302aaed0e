// Tables of the security module: users, their rights per procedure, the per-control answers of a
// group, the per-procedure switch of control rights and the failed sign-ons.
#include "declarations.h"

namespace kopa {

void declareSecurityTables(Catalog& catalog) {
  catalog.add(TableBuilder("WAQU", "Usuarios de Seguridad")
                  .field("USUARIO", cstring(31))
                  .field("NOMBRE", cstring(61))
                  .field("GRUPO", cstring(5))
                  .field("CLAVE", cstring(301))  // Argon2id string, never the password
                  .key("WAQULLAVE", {"USUARIO"})
                  .build());

  // PROCESO "*" stands for every procedure; a row of the procedure itself prevails over it.
  catalog.add(TableBuilder("WAQD", "Derechos por Procedimiento")
                  .field("USUARIO", cstring(31))
                  .field("PROCESO", cstring(41))
                  .field("A_ADI", byteField())
                  .field("A_MOD", byteField())
                  .field("A_BOR", byteField())
                  .field("A_VERONLY", byteField())
                  .field("ACCESO", byteField())  // may open the procedure, even with no right
                  .key("WAQDLLAVE", {"USUARIO", "PROCESO"})
                  .watched()
                  .build());

  catalog.add(TableBuilder("WAQC", "Derechos por Control")
                  .field("GRUPO", cstring(5))
                  .field("PROCESO", cstring(41))
                  .field("CONTROL", cstring(42))
                  .field("RESPUESTA", cstring(3))
                  .key("WAQCLLAVE", {"GRUPO", "PROCESO", "CONTROL"})
                  .watched()
                  .build());

  // Failed sign-ons per user name, also names no user has (a wait that only known users met
  // would tell them apart): every process reads the same wait.
  catalog.add(TableBuilder("WAQI", "Intentos de Ingreso")
                  .field("USUARIO", cstring(31))
                  .field("FALLOS", longField())
                  .field("ESPERA", realField())  // seconds since 1970 until which sign-on waits
                  .field("ENCURSO", longField())       // passwords being checked now
                  .field("ENCURSOHASTA", realField())  // when those checks count as ended
                  .key("WAQILLAVE", {"USUARIO"})
                  .build());

  catalog.add(TableBuilder("WAQP", "Reglas por Procedimiento")
                  .field("PROCESO", cstring(41))
                  .field("REGLAS", cstring(2))  // "1": control rights are read
                  .key("WAQPLLAVE", {"PROCESO"})
                  .watched()
                  .build());
}

}  // namespace kopa
