/*
 * Rows here are plain lists of values whose names live once in fields_: a field has the same index
 * there and in each row from makeRow, so fields are added before rows are made. viewPosition is
 * separate and joins key values into one text of limited size.
 */
#include <kopa/cl/row_queue.h>

#include <kopa/rt/programmer_error.h>

#include <cassert>

namespace kopa {

// A name already present, in whatever case, gives back its old index; the traits passed now are
// ignored.
int RowQueue::addField(std::string name, FieldTraits traits) {
  if (int i = fieldIndex(name); i >= 0) return i;
  fields_.emplace_back(std::move(name), traits);
  return static_cast<int>(fields_.size() - 1);
}

int RowQueue::fieldIndex(std::string_view name) const {
  for (size_t i = 0; i < fields_.size(); ++i)
    if (sameTextNoCase(fields_[i].first, name)) return static_cast<int>(i);
  return -1;
}

RowQueue::Row RowQueue::makeRow() const {
  Row row;
  row.fields.reserve(fields_.size());
  for (const auto& [name, traits] : fields_) row.fields.emplace_back(traits);
  return row;
}

const Value& RowQueue::value(size_t row, std::string_view name) const {
  assert(row < rows.size() && "no such row");
  int i = fieldIndex(name);
  if (i >= 0) return rows[row].fields[static_cast<size_t>(i)];
  programmerError("las filas no llevan el campo " + std::string(name));
  return strayValue();
}

std::string viewPosition(const std::vector<std::string>& keyValues) {
  // The unit separator cannot occur in a key text typed by a user.
  std::string out;
  for (size_t i = 0; i < keyValues.size(); ++i) {
    // Without a separator the keys {"AB", "C"} and {"A", "BC"} would both read "ABC".
    if (i) out += '\x1f';
    out += keyValues[i];
  }
  if (out.size() > RowQueue::kViewPositionSize) out.resize(RowQueue::kViewPositionSize);
  return out;
}

}  // namespace kopa
