/*
 * Two inline helpers add rows through addRow: one a currency to MND, the other a rate to MNDC.
 */
#pragma once
// Currencies and exchange rates for the exchange-rate tests.
#include "../financial/ipf_rows.h"

#include <kopa/rt/date.h>

#include <string>

namespace kopa2::testing::exchange_rates {

inline void addCurrency(const std::string& code, const std::string& description) {
  addRow("MND", {{"MND:CODIGO", code}, {"MND:DESCRIPCION", description}});
}

// The day is a day number, passed on as decimal text; the rate is already text.
inline void addRate(int64_t day, const std::string& origin, const std::string& destination, const std::string& rate) {
  addRow("MNDC",
         {{"MNDC:FECHA", std::to_string(day)}, {"MNDC:ORIGEN", origin}, {"MNDC:DESTINO", destination}, {"MNDC:TASA", rate}});
}

}  // namespace kopa2::testing::exchange_rates
