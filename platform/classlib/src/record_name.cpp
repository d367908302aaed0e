/*
 * Builds the short text that identifies a record to the user: its primary key values, then its
 * description or name.
 */
#include <kopa/cl/record_name.h>

#include <kopa/rt/picture.h>

#include <algorithm>

namespace kopa {

namespace {

// The company is the user's own, never what tells one record from another.
bool isCompany(const FieldDecl& f) { return f.column() == "COMPANIA"; }

std::string shown(const FieldDecl& f, const Value& v) {
  if (f.traits.type == FieldType::Date) return v.blank() ? std::string() : formatValue(v, "@d6.");
  return clip(v.clipped());
}

}  // namespace

std::string recordName(const Record& record) {
  const TableDecl& t = record.table();
  const std::vector<int>& key = t.primaryKey().fields;
  std::string code;
  for (int i : key) {
    const FieldDecl& f = t.fields[static_cast<size_t>(i)];
    if (isCompany(f)) continue;
    std::string part = shown(f, record[static_cast<size_t>(i)]);
    if (part.empty()) continue;
    // Key parts holding A and 15 give "A / 15"; empty parts were skipped, so no separator is left
    // dangling.
    code += (code.empty() ? "" : " / ") + part;
  }
  for (const char* column : {"DESCRIPCION", "NOMBRE"}) {
    int i = t.fieldIndex(column);
    // A column that is part of the key is already in the code, so it is passed over and the next
    // one is tried.
    if (i < 0 || std::find(key.begin(), key.end(), i) != key.end()) continue;
    std::string description = clip(record[static_cast<size_t>(i)].clipped());
    // The first column that qualifies decides: if it is empty, the code stands alone.
    if (description.empty()) break;
    return code.empty() ? description : code + " " + description;
  }
  return code;
}

}  // namespace kopa
