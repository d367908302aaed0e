// Kopa2:BrwJTFJ: the invoice types, by type or by description; the invoice-type lookup of the
// register payment form.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the browse with one tab and one entry per sort order.
kopa::WindowDef KOPA2040() {
  WindowDef w{.id = "KOPA2040", .title = "Tipos de Facturas", .resizable = true, .controls = {}};
  // The two coded fields each take two columns: a narrow one without heading for the stored
  // letter, and a wide one for its text. A row with F in JTFJ:TIPOCNS shows F next to whatever
  // LOC:DSCTIPO holds. The LOC fields are not part of the JTFJ record, so they have to be set
  // again for each row, or the text would not match its letter.
  w.controls = {
      list("?BROWSE:1",
           {column("Tipo", "JTFJ:TIPO_FAC", "@s20", 80), column("Descripcion", "JTFJ:DESCRIPCION", "@s45", 140),
            column("", "JTFJ:TIPOCNS", "@s1", 12), column("Tipo de Consecutivo", "LOC:DSCTIPO", "@s30", 100),
            column("", "JTFJ:APLICA_A", "@s1", 12), column("Aplica a", "LOC:DSCAPLICA", "@s30", 100),
            column("Comprobante", "JTFJ:COMPROBANTE", "@s20", 80), column("Prefijo", "JTFJ:PREFIJO", "@s40", 120)}),
      button("?Select:2", "&Seleccionar"),
      button("?Insert:3", "&Insertar"),
      button("?Change:3", "&Cambiar"),
      button("?Delete:3", "&Borrar"),
      sheet("?CURRENTTAB"),
      tab("?TAB:2", "Por Tipo", "?CURRENTTAB"),
      prompt("?JTFJ:TIPO_FAC:PROMPT", "Tipo :", "?TAB:2"),
      entry("?JTFJ:TIPO_FAC", "JTFJ:TIPO_FAC", "@s20", "", 0, "?TAB:2"),
      tab("?TAB:3", "Por Decripción", "?CURRENTTAB"),
      prompt("?JTFJ:DESCRIPCION:PROMPT", "Descripción:", "?TAB:3"),
      entry("?JTFJ:DESCRIPCION", "JTFJ:DESCRIPCION", "@s45", "", 0, "?TAB:3"),
      button("?Close", "Salir"),
      button("?Help", "Ayuda"),
  };
  return w;
}
