/*
 * Walks a table in key order over the rows that share a prefix of key fields, handing out one
 * SourceRow at a time. start() positions the table and remembers the prefix values; next() reads
 * on and compares each row with them.
 */
#include <kopa2/keyed_reference_source.h>

#include <kopa/cl/file_manager.h>
#include <kopa/data/record.h>

namespace kopa2 {

using namespace kopa;

KeyedReferenceSource::KeyedReferenceSource(std::string table, std::string key, Prefix prefix,
                                           SqlReferenceSource::Fields fields)
    : table_(std::move(table)), key_(std::move(key)), prefix_(std::move(prefix)), fields_(std::move(fields)) {}

bool KeyedReferenceSource::start() {
  FileManager& t = Access(table_);
  t.UseFile();
  // Key fields after the prefix must start at their lowest, or the walk would skip the prefix's
  // first rows.
  t.buffer().clearLowest();
  values_.clear();
  for (const auto& [name, value] : prefix_) {
    values_.push_back(clip(value()));
    field(name) = values_.back();
  }
  t.SetKey(key_);
  return true;
}

std::optional<SourceRow> KeyedReferenceSource::next() {
  if (Access(table_).Next() != 0) return std::nullopt;
  // The walk ends at the first row of another owner.
  for (size_t i = 0; i < prefix_.size(); ++i)
    if (!sameText(field(prefix_[i].first).clipped(), values_[i])) return std::nullopt;
  auto read = [](const std::string& name) { return name.empty() ? std::string() : field(name).clipped(); };
  return SourceRow{read(fields_.company), read(fields_.owner), read(fields_.dimension)};
}

}  // namespace kopa2
