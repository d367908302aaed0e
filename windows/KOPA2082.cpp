// Kopa2:FrmFPF_P: one payment form of loans.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the form for a loan payment form: its code, description, form of payment and print
// format, the last with a "..." button.
kopa::WindowDef KOPA2082() {
  WindowDef w{.id = "KOPA2082", .title = "Registro de Formas de Pago de Préstamos", .resizable = true, .controls = {}};
  const std::string t = "?Tab:1";
  // The drop list stores a letter for each caption: "Nómina" gives "N", "Remisión" gives "R" and
  // "Otro" gives "O".
  w.controls = {
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      prompt("?FPF:FORMAPAGO:Prompt", "Forma de Pago :", t),
      entry("?FPF:FORMAPAGO", "FPF:FORMAPAGO", "@s15", "", 0, t),
      prompt("?FPF:DESCRIPCION:Prompt", "Descripción :", t),
      entry("?FPF:DESCRIPCION", "FPF:DESCRIPCION", "@s30", "", 0, t),
      prompt("?FPF:FORM_PAG:Prompt", "Forma  :", t),
      dropList("?FPF:FORM_PAG", "FPF:FORM_PAG", "Nómina|#N|Remisión|#R|Otro|#O", "", t),
      prompt("?FPF:FMTO_REMIS:Prompt", "Formato de Impresión :", t),
      entry("?FPF:FMTO_REMIS", "FPF:FMTO_REMIS", "@s5", "Código del Formato de Remisión", 0, t),
      button("?CallLookup", "...", "", t),
  };
  // These come after the assignment, which would discard them otherwise, and name no tab.
  w.controls.push_back(button("?OK", "Aceptar", "", "", kopa::AttrDefault));
  w.controls.push_back(button("?Cancel", "Cancelar"));
  w.controls.push_back(button("?Help", "Ayuda"));
  return w;
}
