// Kopa2:BrwUSJUTJ: the cashiers, by code or by name, and below them the register shifts the
// highlighted cashier works.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Describes two stacked lists, cashiers above and their register shifts below, each with its own
// insert, change and delete buttons. The search tabs hold just a prompt and an entry, on the code
// or on the name, and neither list names a tab as parent. In the lower list the shift's
// description and hours come from TUJ fields, the rest from UTJ, and UTJ:USUARIO is carried along
// to tie a row to its cashier.
kopa::WindowDef KOPA2051() {
  WindowDef w{.id = "KOPA2051", .title = "Cajeros"};
  w.controls = {
      list("?Browse:1", {column("Usuario", "USJ:USUARIO", "@s8", 36), column("Nombre", "USJ:NOMBRE", "@s50", 200)}),
      button("?Insert:2", "&Insertar"),
      button("?Change:2", "Ca&mbiar"),
      button("?Delete:2", "&Borrar"),
      button("?Select", "&Seleccionar"),
      sheet("?CurrentTab"),
      tab("?Tab:1", "Por Cajero ", "?CurrentTab"),
      prompt("?USJ:USUARIO:Prompt", "Cajero :", "?Tab:1"),
      entry("?USJ:USUARIO", "USJ:USUARIO", "@s8", "", 0, "?Tab:1"),
      tab("?Tab:2", "Por Nombre", "?CurrentTab"),
      prompt("?USJ:NOMBRE:Prompt", "Nombre :", "?Tab:2"),
      entry("?USJ:NOMBRE", "USJ:NOMBRE", "@s50", "", 0, "?Tab:2"),
      list("?List", {column("Caja", "UTJ:CAJA", "@s4", 24), column("Turno", "UTJ:TURNO", "@s2", 24),
                     column("Descripción", "TUJ:DESCRIPCION", "@s30", 120),
                     column("Hora inicial", "TUJ:HORA_INI_TIME", "@T1", 36),
                     column("Hora Final", "TUJ:HORA_FIN_TIME", "@T1", 36), column("Estado", "UTJ:ESTADO", "@s1", 20),
                     column("Tipo", "UTJ:TIPO_USR", "@s1", 20), carried("UTJ:USUARIO")}),
      button("?Insert", "&Insertar"),
      button("?Change", "&Cambiar"),
      button("?Delete", "&Borrar"),
      button("?Close", "&Salir"),
      button("?Help", "A&yuda"),
  };
  // The ":2" buttons act for the cashiers; the names without a suffix belong to the shift list.
  placeWith(w, "?Browse:1", {"?Insert:2", "?Change:2", "?Delete:2", "?Select"});
  // This list has no tab of its own, so its buttons are tied to it by name.
  placeWith(w, "?List", {"?Insert", "?Change", "?Delete"});
  return w;
}
