// Tables of the utility module: the system variables.
#include "declarations.h"

namespace kopa {

void declareUtilityTables(Catalog& catalog) {
  catalog.add(TableBuilder("VSV", "Variables del Sistema")
                  .field("NOMBRE", cstring(51))
                  .field("DESCRIPCION", cstring(101))
                  .field("TIPO", cstring(21))
                  .field("VALOR", cstring(256))
                  .key("VSVLLAVE", {"NOMBRE"})
                  .build());
}

}  // namespace kopa
