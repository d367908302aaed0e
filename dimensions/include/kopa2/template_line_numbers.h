#pragma once
// Numbering of the lines of a posting template (TRFI, TRDI): a new line takes the highest
// priority and the highest item of its transaction plus one.
#include <kopa/cl/file_manager.h>

#include <optional>
#include <string>

namespace kopa2 {

struct TemplateLineNumbers {
  int priority = 0;
  int item = 0;
};

// NextTemplateLineNumbers: reads the lines of the company's transaction by SQL on `table`, ordered
// by priority and then by item. A statement the data layer refuses shows the stop prompt (the
// error code, a blank, the database's message), and numbers past what the fields hold a message;
// either gives nothing. The table's buffer is kept.
std::optional<TemplateLineNumbers> NextTemplateLineNumbers(const std::string& table, const std::string& company,
                                                           const std::string& transaction);

// Inserts the new line in the buffer of `lines`, numbered `given`. When another user stored a
// line with its item first, the numbers the line still has from `given` are taken again from
// the rows then stored and the line is written once more; `given` follows. An item the user
// typed is theirs: its duplicate is reported. 0: written.
int insertNumberedLine(kopa::FileManager& lines, TemplateLineNumbers& given);

}  // namespace kopa2
