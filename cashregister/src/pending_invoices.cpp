/*
 * Orders invoice rows, finds a row from typed text and turns a stored date text into a day number.
 * The functions keep no state and share none.
 */
#include "pending_invoices.h"

#include <kopa/rt/date.h>
#include <kopa/rt/value.h>

#include <algorithm>
#include <cctype>

namespace kopa2 {

using namespace kopa;

void SortPendingInvoices(std::vector<PendingInvoice>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const PendingInvoice& a, const PendingInvoice& b) {
    // Numbers compare as text, so "10" sorts before "9"; the date decides only between equal
    // numbers.
    if (int c = clip(a.factura).compare(clip(b.factura)); c != 0) return c < 0;
    return a.fFactura < b.fFactura;
  });
}

int FindInvoiceNumber(const std::vector<PendingInvoice>& rows, const std::string& text) {
  std::string wanted = upper(clip(text));
  if (wanted.empty()) return 0;
  // A number beginning with the text wins over an earlier row that merely contains it: with "A12"
  // then "12B", "12" gives 2.
  for (size_t i = 0; i < rows.size(); ++i)
    if (upper(clip(rows[i].factura)).find(wanted) == 0) return static_cast<int>(i + 1);
  for (size_t i = 0; i < rows.size(); ++i)
    if (upper(clip(rows[i].factura)).find(wanted) != std::string::npos) return static_cast<int>(i + 1);
  return 0;
}

int64_t RegisterInvoiceDay(const std::string& stored) {
  std::string digits = clip(stored);
  size_t b = digits.find_first_not_of(' ');
  digits = b == std::string::npos ? std::string() : digits.substr(b);
  bool allDigits = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); });
  if (!allDigits) return 0;
  // No day number of a real date has eight digits: such a value is a written date.
  if (digits.size() == 8) {
    // "20240315" splits into 2024, 3 and 15, while "81000" skips this branch and is returned as
    // 81000.
    int year = std::stoi(digits.substr(0, 4)), month = std::stoi(digits.substr(4, 2)), day = std::stoi(digits.substr(6, 2));
    return dayNumber(year, month, day);
  }
  return static_cast<int64_t>(readNumber(digits));
}

}  // namespace kopa2
