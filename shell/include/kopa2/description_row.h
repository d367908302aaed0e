#pragma once
// The row a description beside a code comes from (a list column, a form's display): read by key
// after clearing the table's buffer and priming the key; a missing row leaves the buffer clear,
// so the description shows blank and nothing is reported.
#include <kopa/rt/value.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kopa2 {

// Key fields of the buffer and the values they take ({"IPF:COMPANIA", field("TRFI:COMPANIA")}).
using KeyPrimes = std::vector<std::pair<std::string, kopa::Value>>;

// True when the row was found and is in the table's buffer.
bool FetchDescriptionRow(std::string_view table, std::string_view key, const KeyPrimes& primes);

}  // namespace kopa2
