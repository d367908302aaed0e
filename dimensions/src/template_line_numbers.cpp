/*
 * Gives a template line its PRIORIDAD and ITEM, each one above the highest within its company and
 * transaction, and inserts the line. If another line has taken the key meanwhile, the numbers are
 * read again and the insert is repeated.
 */
#include <kopa2/template_line_numbers.h>

#include <kopa2/line_numbers.h>

#include <kopa/rt/display.h>
#include <kopa/zulq.h>

namespace kopa2 {

using namespace kopa;
using zulq::FNSQLFMT;

std::optional<TemplateLineNumbers> NextTemplateLineNumbers(const std::string& table, const std::string& company,
                                                           const std::string& transaction) {
  const std::string t = Access(table).table().code;
  const std::string lines = "SELECT * FROM " + t + "  WHERE " + t + ".COMPANIA = " + FNSQLFMT(clip(company)) + " AND " +
                            t + ".TRANSACCION = " + FNSQLFMT(clip(transaction));
  auto full = [&](int64_t highest) {
    return "La transacción " + clip(transaction) + " ya tiene el número " + std::to_string(highest) +
           ", el último posible: no admite más líneas.";
  };
  auto next = [&](const std::string& column) {
    return NextNumber(t, lines + " ORDER BY " + t + "." + column + " ", t + ":" + column, full, "KOPA2",
                      StatementFailure::StopWithCode);
  };
  std::optional<int64_t> priority = next("PRIORIDAD");
  if (!priority) return std::nullopt;
  std::optional<int64_t> item = next("ITEM");
  // Both numbers or neither: a line is never handed just one.
  if (!item) return std::nullopt;
  return TemplateLineNumbers{static_cast<int>(*priority), static_cast<int>(*item)};
}

int insertNumberedLine(FileManager& lines, TemplateLineNumbers& given) {
  Record& line = lines.buffer();
  const std::string& t = lines.table().code;
  Value& priority = line[t + ":PRIORIDAD"];
  Value& item = line[t + ":ITEM"];
  // An ITEM that differs from the given one is kept as it stands, so a duplicate is not
  // renumbered.
  if (item.integer() != given.item) return lines.Insert();
  return InsertRenumbering(lines, [&] {
    std::optional<TemplateLineNumbers> next =
        NextTemplateLineNumbers(t, line[t + ":COMPANIA"].clipped(), line[t + ":TRANSACCION"].clipped());
    if (!next) return false;
    // A PRIORIDAD changed since it was given stays. With 5 and 8 given and 3 and 8 in the record,
    // new numbers 6 and 9 store 3 and 9.
    if (priority.integer() == given.priority) {
      priority = next->priority;
      given.priority = next->priority;
    }
    item = next->item;
    // The given numbers follow the record, so a later attempt still recognises them as given.
    given.item = next->item;
    return true;
  });
}

}  // namespace kopa2
