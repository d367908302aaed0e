// Kopa2:FrmTRF: one financial transaction.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds a one-tab entry form for a transaction and returns it by value. Controls refer to each
// other by string id, so the parent "?Tab:1" has to match the tab's id exactly; the compiler would
// not catch a misspelling.
kopa::WindowDef KOPA2001() {
  WindowDef w{.id = "KOPA2001", .title = "Registro de Transacciones Financieras"};
  w.controls = {
      sheet("?CurrentTab"),
      tab("?Tab:1", "General", "?CurrentTab"),
      prompt("?TRF:TRANSACCION:Prompt", "Transacción :", "?Tab:1"),
      entry("?TRF:TRANSACCION", "TRF:TRANSACCION", "@s16", "Código de la Transacción Bancaria", 0, "?Tab:1"),
      prompt("?TRF:DESCRIPCION:Prompt", "Descripción :", "?Tab:1"),
      entry("?TRF:DESCRIPCION", "TRF:DESCRIPCION", "@s60", "Descripción", 0, "?Tab:1"),
      prompt("?TRF:PLAZO:Prompt", "Plazo :", "?Tab:1"),
      entry("?TRF:PLAZO", "TRF:PLAZO", "@n5", "Plazo de pago - dias", 0, "?Tab:1"),
      text("?String1", "------------------ en dias ------------------", "?Tab:1"),
      prompt("?TRF:AMORTIZACION:Prompt", "Amortizacion :", "?Tab:1"),
      entry("?TRF:AMORTIZACION", "TRF:AMORTIZACION", "@n5", "Amortizacion", 0, "?Tab:1"),
  };
  // This call follows the assignment because w.controls = {...} replaces the whole list.
  okCancelHelp(w);
  return w;
}
