#include <kopa2/template_line_numbers.h>

#include <kopa2/sql_statement.h>

#include <kopa/data/globals.h>
#include <kopa/zulq.h>

namespace kopa2 {

using namespace kopa;
using zulq::FNSQLFMT;

namespace {

// Others may keep writing lines; the line gives up after this many numberings.
constexpr int MaxNumberings = 10;

// The highest value of `column` over the rows of the statement ordered by it: the last row's.
std::optional<int> highest(FileManager& lines, const std::string& where, const std::string& column) {
  const std::string& t = lines.table().code;
  if (!setStatement(lines, "SELECT * FROM " + t + where + " ORDER BY " + t + "." + column + " ",
                    StatementFailure::StopWithCode))
    return std::nullopt;
  int last = 0, rc;
  while ((rc = lines.Next()) == 0) last = static_cast<int>(lines.buffer()[t + ":" + column].integer());
  if (rc == DataStatus::NotFound) return last;
  // The rows broke off: numbers from part of them could repeat another line's.
  STOP(std::to_string(ERRORCODE()) + " " + FILEERRORMSG());
  return std::nullopt;
}

}  // namespace

std::optional<TemplateLineNumbers> NextTemplateLineNumbers(const std::string& table, const std::string& company,
                                                           const std::string& transaction) {
  FileManager& lines = Access(table);
  lines.UseFile();
  const std::string& t = lines.table().code;
  Record kept(lines.table());
  kept.copyFrom(lines.buffer());
  const std::string where = "  WHERE " + t + ".COMPANIA = " + FNSQLFMT(clip(company)) + " AND " + t +
                            ".TRANSACCION = " + FNSQLFMT(clip(transaction));
  std::optional<int> priority = highest(lines, where, "PRIORIDAD");
  std::optional<int> item = priority ? highest(lines, where, "ITEM") : std::nullopt;
  lines.buffer().copyFrom(kept);
  if (!item) return std::nullopt;
  return TemplateLineNumbers{*priority + 1, *item + 1};
}

int insertNumberedLine(FileManager& lines, TemplateLineNumbers& given) {
  Record& line = lines.buffer();
  const std::string& t = lines.table().code;
  Value& priority = line[t + ":PRIORIDAD"];
  Value& item = line[t + ":ITEM"];
  for (int numbering = 1;; ++numbering) {
    DataStatus st = lines.TryInsert();
    if (st) return 0;
    bool ours = item.integer() == given.item;
    if (st.code != DataStatus::DuplicateKey || !ours || numbering == MaxNumberings) {
      lines.errors()->ThrowData(ErrorClass::AddFailed, lines.table(), st);
      return st.code;
    }
    std::optional<TemplateLineNumbers> next =
        NextTemplateLineNumbers(t, line[t + ":COMPANIA"].clipped(), line[t + ":TRANSACCION"].clipped());
    if (!next) return DataStatus::Refused;
    if (priority.integer() == given.priority) {
      priority = next->priority;
      given.priority = next->priority;
    }
    item = next->item;
    given.item = next->item;
  }
}

}  // namespace kopa2
