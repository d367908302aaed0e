// How a message names a record: its code without the company, then its description or name.
#include <kopa/cl/record_name.h>

#include <kopa/data/catalog.h>
#include <kopa/rt/date.h>

#include <gtest/gtest.h>

#include <map>

namespace kopa {
namespace {

// Fields given as text; a date field as its day number in text.
Record recordOf(const std::string& table, const std::map<std::string, std::string>& values) {
  // The record's layout comes from the catalog, and clearing it leaves the fields that a case does
  // not name blank, which the cases without a description need.
  Record r(Catalog::instance().table(table));
  r.clear();
  for (const auto& [name, text] : values) {
    // The field's own type decides how the text is stored: a date gets its day number as an
    // integer, anything else the text itself.
    if (r[name].traits().type == FieldType::Date) r[name] = static_cast<int64_t>(std::stoll(text));
    else r[name] = text;
  }
  return r;
}

TEST(RecordName, CodeWithoutTheCompanyThenDescriptionOrName) {
  // The expected names show the rules: key parts are joined with " / " as in "BA / 001", a date
  // reads 25.12.2024, trailing blanks are dropped, and a missing description adds nothing. With
  // only the company filled, the name is empty.
  struct Case {
    const char* what;
    Record record;
    std::string expected;
  } cases[] = {
      {"code and description", recordOf("TRF", {{"TRF:COMPANIA", "01"}, {"TRF:TRANSACCION", "T0150"},
                                                {"TRF:DESCRIPCION", "Compras de contado  "}}),
       "T0150 Compras de contado"},
      {"a key of several fields", recordOf("BCU", {{"BCU:BANCO", "BA"}, {"BCU:SUCURSAL", "001"},
                                                   {"BCU:DESCRIPCION", "Centro"}}),
       "BA / 001 Centro"},
      {"a name where there is no description", recordOf("USJ", {{"USJ:USUARIO", "ana"}, {"USJ:NOMBRE", "Ana Ruiz"}}),
       "ana Ana Ruiz"},
      {"a date in the key", recordOf("CDH", {{"CDH:CAJA", "C1"}, {"CDH:FECHA", std::to_string(dayNumber(2024, 12, 25))}}),
       "C1 / 25.12.2024"},
      {"a blank description", recordOf("TRF", {{"TRF:COMPANIA", "01"}, {"TRF:TRANSACCION", "T1"}}), "T1"},
      {"nothing but the company", recordOf("TRF", {{"TRF:COMPANIA", "01"}}), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(recordName(c.record), c.expected) << c.what;
}

}  // namespace
}  // namespace kopa
