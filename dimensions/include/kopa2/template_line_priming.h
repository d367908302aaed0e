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

// The new line of a template-line form: primed with its numbers, which it keeps for its write.
class NewTemplateLine {
public:
  explicit NewTemplateLine(std::string table) : table_(std::move(table)) {}
  // PrimeTemplateLine. False when the line could not be numbered: a line numbered from part of
  // the rows could take another line's numbers, so there is no line then.
  bool prime(const std::string& transaction);
  // Writes the line (insertNumberedLine): two users may insert lines of one transaction at once,
  // the second is numbered again. 0: written.
  int insert();

private:
  std::string table_;
  TemplateLineNumbers given_;
};

}  // namespace kopa2
