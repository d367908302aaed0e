// Kopa2:FrmFPF_G: one payment form of payroll.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds the form for a payroll payment form: its code, description, bank requirement, format and
// two check boxes for multiple accounts and contracts. A fixed text heads the window, outside the
// tab.
kopa::WindowDef KOPA2085() {
  WindowDef w{.id = "KOPA2085", .title = "Registro Formas de Pago de Nomina", .resizable = true, .controls = {}};
  const std::string t = "?Tab:1";
  // "?CallLookup" is listed first on the tab, away from any entry, so its position in the list
  // does not tell which field it serves. The bank drop list stores "N" for "No" and "S" for "Si".
  w.controls = {
      text("?String1", "Registrando Formas de Pago"),
      sheet("?CurrentTab"),
      tab(t, "General", "?CurrentTab"),
      button("?CallLookup", "...", "", t),
      prompt("?FPF:FORMAPAGO:Prompt", "Forma de Pago :", t),
      entry("?FPF:FORMAPAGO", "FPF:FORMAPAGO", "@s15", "", 0, t),
      prompt("?FPF:DESCRIPCION:Prompt", "Descripción :", t),
      entry("?FPF:DESCRIPCION", "FPF:DESCRIPCION", "@s20", "", 0, t),
      prompt("?FPF:REQ_BANCO:Prompt", "Requiere Banco :", t),
      dropList("?FPF:REQ_BANCO", "FPF:REQ_BANCO", "No|#N|Si|#S", "", t),
      prompt("?FPF:DLL_FMTO:Prompt", "Formato :", t),
      entry("?FPF:DLL_FMTO", "FPF:DLL_FMTO", "@S5", "", 0, t),
      check("?FPF:MULTIPLESCTAS", "Multiples Cuentas ?", "FPF:MULTIPLESCTAS", "", t),
      check("?FPF:SUMARIZAMULTC", "Sumarizar Multiples Contratos ?", "FPF:SUMARIZAMULTC", "", t),
  };
  w.controls.push_back(button("?OK", "Aceptar", "", "", kopa::AttrDefault));
  w.controls.push_back(button("?Cancel", "Cancelar"));
  w.controls.push_back(button("?Help", "Ayuda"));
  return w;
}
