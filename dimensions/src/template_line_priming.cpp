/*
 * Prepares the buffer for a new template line with its owner, numbers and defaults, and later
 * inserts it. prime() must succeed before insert(), which compares the record with the numbers
 * kept from it.
 */
#include <kopa2/template_line_priming.h>

#include <kopa/cl/file_manager.h>
#include <kopa/data/globals.h>
#include <kopa/data/record.h>

namespace kopa2 {

using namespace kopa;

std::optional<TemplateLineNumbers> PrimeTemplateLine(const std::string& table, const std::string& transaction) {
  const std::string company = glo::CIAUSR().get();
  // Numbered before the buffer is cleared, so a failure leaves the current record in place.
  std::optional<TemplateLineNumbers> next = NextTemplateLineNumbers(table, company, transaction);
  if (!next) return std::nullopt;
  Record& line = buffer(table);
  line.clear();
  line[table + ":COMPANIA"] = company;
  line[table + ":TRANSACCION"] = transaction;
  line[table + ":PRIORIDAD"] = next->priority;
  line[table + ":ITEM"] = next->item;
  line[table + ":APLICARA"] = "CxP";
  line[table + ":IND_GEN"] = 1;
  return next;
}

bool NewTemplateLine::prime(const std::string& transaction) {
  std::optional<TemplateLineNumbers> next = PrimeTemplateLine(table_, transaction);
  if (!next) return false;
  given_ = *next;
  return true;
}

int NewTemplateLine::insert() { return insertNumberedLine(Access(table_), given_); }

}  // namespace kopa2
