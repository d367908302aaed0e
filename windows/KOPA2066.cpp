// Kopa2:WinSlcFCTPend: the invoices of one third party that still have a balance to collect.
#include <kopa2/windows.h>

using namespace kopa2::wd;

// Builds a consultation window with the third party at the top, its invoices in a list, and totals
// of value, paid and balance below. The invoice list and the "LOC:FACTURA" entry sit on the tab;
// the third party and the totals stay outside it. The window has a close button and none that
// edits or selects.
kopa::WindowDef KOPA2066() {
  WindowDef w{.id = "KOPA2066", .title = "Consulta de Facturación Pendiente"};
  // The key and sequence fields go along without a heading. Text and amount widths are four units
  // per character: "@s20" gives 80 and "@n17.2" gives 68.
  ControlDef invoices = list("?LIST1", {carried("QUFCT:LLAVE"), carried("QUFCT:CNS"),
                                        column("Factura", "QUFCT:FACTURA", "@s20", 80),
                                        column("Factura", "QUFCT:F_FACTURA", "@d6.", 48, false, "Fechas"),
                                        column("Vencimiento", "QUFCT:F_VENCE", "@d6.", 48, false, "Fechas"),
                                        column("Valor", "QUFCT:VALOR", "@n17.2", 68, true),
                                        column("Pagado", "QUFCT:ACUM_PAG", "@n18.2", 72, true),
                                        column("Saldo", "QUFCT:SALDO", "@n18.2", 72, true),
                                        column("Origen", "QUFCT:ORIGEN", "@s20", 80)},
                          "?TAB1");
  // Size the local now, because the control list takes a copy of it.
  invoices.w = 480;
  invoices.h = 140;
  w.controls = {
      prompt("?PROMPT2", "Tercero :"),
      show("?PRO:IDTERCERO", "PRO:IDTERCERO", "@s20"),
      show("?PRO:RAZONSOCIAL", "PRO:RAZONSOCIAL", "@s60"),
      button("?Close", "Salir"),
      sheet("?SHEET1"),
      tab("?TAB1", "Por Factura", "?SHEET1"),
      prompt("?LOC:FACTURA:PROMPT", "Factura :", "?TAB1"),
      entry("?LOC:FACTURA", "LOC:FACTURA", "@s16", "", 0, "?TAB1"),
      invoices,
      prompt("?PROMPT4", "Valor"),
      prompt("?PROMPT5", "Pagado"),
      prompt("?PROMPT6", "Saldo"),
      show("?LOC:TOTAL_VALOR", "LOC:TOTAL_VALOR", "@n-18.2"),
      show("?LOC:TOTAL_PAGADO", "LOC:TOTAL_PAGADO", "@n-18.2"),
      show("?LOC:TOTAL_SALDO", "LOC:TOTAL_SALDO", "@n-18.2"),
      prompt("?PROMPT3", "RazonSocial :"),
  };
  // The numbered prompts do not name their fields, so these calls tie them together; "?PROMPT3",
  // last in the list, belongs to the name shown at the top.
  placeWith(w, "?PRO:IDTERCERO", {"?PROMPT2"});
  placeWith(w, "?PRO:RAZONSOCIAL", {"?PROMPT3"});
  placeWith(w, "?LOC:TOTAL_VALOR", {"?PROMPT4"});
  placeWith(w, "?LOC:TOTAL_PAGADO", {"?PROMPT5"});
  placeWith(w, "?LOC:TOTAL_SALDO", {"?PROMPT6"});
  return w;
}
