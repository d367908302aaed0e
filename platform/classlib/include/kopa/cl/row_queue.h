#pragma once
// The rows a list shows: one row per listed record with the columns and carried fields, named
// after the fields they carry ("TRF:TRANSACCION", "LOC:COMPANIA"), then MARK and VIEWPOSITION
// (which record of the view the row came from).
#include <kopa/rt/value.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kopa {

class RowQueue {
public:
  static constexpr size_t kViewPositionSize = 1024;

  struct Row {
    std::vector<Value> fields;
    uint8_t MARK = 0;
    std::string VIEWPOSITION;
  };

  // A row field; a name already there keeps its place. Returns its index.
  int addField(std::string name, FieldTraits traits);
  int fieldIndex(std::string_view name) const;  // case-insensitive; -1 when absent
  size_t fieldCount() const { return fields_.size(); }
  const std::string& fieldName(size_t index) const { return fields_[index].first; }
  Row makeRow() const;  // blank fields

  std::vector<Row> rows;
  size_t count() const { return rows.size(); }
  void free() { rows.clear(); }
  const Value& value(size_t row, std::string_view name) const;  // 0-based row; asserts the field

private:
  std::vector<std::pair<std::string, FieldTraits>> fields_;
};

// The text kept in VIEWPOSITION for a record's primary-key values.
std::string viewPosition(const std::vector<std::string>& keyValues);

}  // namespace kopa
