// Cash register setup, the lists of one register: its non-working days and the payment forms it
// takes, each row tied to its register.
#include "declarations.h"

namespace kopa {

void declareRegisterListTables(Catalog& c) {
  c.add(TableBuilder("CDH", "Dias No Habiles por Caja")
            .field("CAJA", cstring(5))
            .field("FECHA", dateField())
            .key("CDHLLAVE", {"CAJA", "FECHA"})
            .build());

  // Fields in record order: a field's position is its number in the form's history copy. CAMPO5
  // and CAMPO7 belong to the record but no window of this module shows or sets them; they are
  // declared so that a saved row keeps what other modules stored in them.
  c.add(TableBuilder("JFP", "Formas de Pago por Caja")
            .field("CAJA", cstring(5))
            .field("FORMAPAGO", cstring(17))
            .field("TPPAGO", cstring(2))
            .field("INDCALCULO", cstring(2))
            .field("CAMPO5", cstring(9))
            .field("PREFIJO", cstring(41))
            .field("CAMPO7", cstring(2))
            .field("INDTIPO_FAC", cstring(2))
            .field("TIPO_FAC", cstring(21))
            .key("JFPLLAVE", {"CAJA", "FORMAPAGO"})
            .build());

  c.relate({"CDJ", "CDH", {{"CAJA", "CAJA"}}});
  c.relate({"CDJ", "JFP", {{"CAJA", "CAJA"}}});
}

}  // namespace kopa
