#pragma once
// The open invoices of one third party (the query's local list QUFCT): one row per invoice of
// either source, in invoice-number then invoice-date order, and the search by invoice number.
#include <cstdint>
#include <string>
#include <vector>

namespace kopa2 {

struct PendingInvoice {
  std::string cns;      // QUFCT:CNS, the invoice's consecutive in its source table
  std::string factura;  // QUFCT:FACTURA
  int64_t fFactura = 0;  // QUFCT:F_FACTURA, a day number
  int64_t fVence = 0;    // QUFCT:F_VENCE; 0 (no date) for register invoices
  double valor = 0;      // QUFCT:VALOR
  double acumPag = 0;    // QUFCT:ACUM_PAG
  double saldo = 0;      // QUFCT:SALDO
  std::string origen;    // QUFCT:ORIGEN: "Cuentas x Cobrar" or "Caja"
};

// Invoice number, then invoice date; rows equal in both keep the order they were added in.
void SortPendingInvoices(std::vector<PendingInvoice>& rows);

// The row (1-based) of the first invoice number that begins with `text`, else of the first that
// contains it, both compared in upper case without trailing blanks; 0 when none does or the
// text is blank.
int FindInvoiceNumber(const std::vector<PendingInvoice>& rows, const std::string& text);

// The day number of a register invoice's date as its 8-character field holds it: the decimal
// digits of the day number, or a date written year, month and day (YYYYMMDD).
int64_t RegisterInvoiceDay(const std::string& stored);

}  // namespace kopa2
