// Kopa2:BrwUTJ: the cashiers on the shifts of the register in the CDJ buffer, by cashier.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds a browse whose rows draw on three records: the assignment (UTJ), the cashier's name (USJ)
// and the shift's hours (TUJ). The visible columns do not include the shift code, so UTJ:TURNO is
// carried with the row, as is UTJ:CAJA. Two rows of one cashier can thus be told apart by shift
// even when the hours match.
kopa::WindowDef KOPA2037() {
  WindowDef w{.id = "KOPA2037", .title = "Cajeros por Turno de la Caja"};
  w.controls = {
      show("?CDJ:CAJA", "CDJ:CAJA", "@s4"),
      show("?CDJ:DESCRIPCION", "CDJ:DESCRIPCION", "@s30"),
      list("?Browse:1", {column("Cajero", "UTJ:USUARIO", "@s8", 36), column("Nombre", "USJ:NOMBRE", "@s50", 160),
                         column("Tipo", "UTJ:TIPO_USR", "@s1", 20),
                         column("Inicial", "TUJ:HORA_INI_TIME", "@T1", 32, false, "Horas"),
                         column("Final", "TUJ:HORA_FIN_TIME", "@T1", 32, false, "Horas"),
                         column("Estado", "UTJ:ESTADO", "@s1", 20), carried("UTJ:CAJA"), carried("UTJ:TURNO")}),
      button("?Insert:2", "&Insertar"),
      button("?Change:2", "Ca&mbiar"),
      button("?Delete:2", "&Borrar"),
      sheet("?CurrentTab"),
      tab("?Tab:1", "Cajero", "?CurrentTab"),
      button("?Select", "&Seleccionar"),
      button("?Close", "&Salir"),
      button("?Help", "A&yuda"),
  };
  return w;
}
