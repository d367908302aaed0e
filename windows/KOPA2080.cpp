// Kopa2:FrmFPF_D: one payment form of final settlements.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the form for a settlement payment form: its code, description, cheque format, payment
// type, accumulation policy and bank details. The branch and account are read-only and stand
// between the bank entry and its "..." button, so the user types only the bank.
kopa::WindowDef KOPA2080() {
  WindowDef w{.id = "KOPA2080", .title = "Registro Formas de Pago definitivas", .resizable = true, .controls = {}};
  const std::string t = "?Tab:1";
  // In the drop list each "#" item gives the value of the caption before it: "Nomina" stores "N"
  // and "Acumulados" stores "A".
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      prompt("?FPF:FORMAPAGO:Prompt", "Forma de Pago :", t),
      entry("?FPF:FORMAPAGO", "FPF:FORMAPAGO", "@s20", "", 0, t),
      prompt("?FPF:DESCRIPCION:Prompt", "Descripción :", t),
      entry("?FPF:DESCRIPCION", "FPF:DESCRIPCION", "@s20", "", 0, t),
      prompt("?FPF:FMT_CHQ:Prompt", "Formato Cheque :", t),
      entry("?FPF:FMT_CHQ", "FPF:FMT_CHQ", "@S5", "", 0, t),
      button("?CallLookup", "...", "", t),
      prompt("?FPF:TIPO_PAGO:Prompt", "Tipo de Pago :", t),
      dropList("?FPF:TIPO_PAGO", "FPF:TIPO_PAGO", "Nomina|#N|Acumulados|#A", "", t),
      prompt("?FPF:POL_ACUM:Prompt", "Politica de Acumulacion :", t),
      entry("?FPF:POL_ACUM", "FPF:POL_ACUM", "@s5", "", 0, t),
      button("?CallLookup:2", "...", "", t),
      text("?String1", "Sucursal", t),
      text("?String2", "Cuenta", t),
      prompt("?FPF:BANCO_G:Prompt", "Banco :", t),
      entry("?FPF:BANCO_G", "FPF:BANCO_G", "@s2", "", 0, t),
      entry("?FPF:SUCURSAL_G", "FPF:SUCURSAL_G", "@s2", "", kopa::AttrReadOnly, t),
      entry("?FPF:CTA_BCO_G", "FPF:CTA_BCO_G", "@s15", "", kopa::AttrReadOnly, t),
      button("?CallLookup:3", "...", "", t),
  };
  // Appended after the assignment above, which replaces the whole list; buttons pushed earlier
  // would be lost.
  w.controls.push_back(button("?OK", "Aceptar", "", "", kopa::AttrDefault));
  w.controls.push_back(button("?Cancel", "Cancelar"));
  w.controls.push_back(button("?Help", "Ayuda"));
  placeWith(w, "?FPF:SUCURSAL_G", {"?String1"});  // headings of the branch and account
  placeWith(w, "?FPF:CTA_BCO_G", {"?String2"});
  return w;
}
