#pragma once
// A new line of a posting template (TRFI, TRDI): numbered after the lines its transaction holds,
// then primed as every new line starts: the user's company, the transaction, its numbers, the
// target "CxP" and automatic generation on.
#include <kopa2/template_line_numbers.h>

#include <optional>
#include <string>

namespace kopa2 {

// Clears and primes the buffer of `table`; nothing (the buffer untouched) when the line could
// not be numbered: NextTemplateLineNumbers has said why.
std::optional<TemplateLineNumbers> PrimeTemplateLine(const std::string& table, const std::string& transaction);

}  // namespace kopa2
