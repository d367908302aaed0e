#pragma once
// How a message names one record to a person: its code (the primary key without the company)
// and its description or name.
#include <kopa/data/record.h>

#include <string>

namespace kopa {

// "T0150 Compras de contado", "BA / 001 / 123-45"; "" when the record holds no code.
std::string recordName(const Record& record);

}  // namespace kopa
