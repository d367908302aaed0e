#pragma once
// Source rows read by key: the rows of a table whose leading key fields hold the owner's values
// (the reference rows of a concept: CPDR by company and concept), in the key's order.
#include <kopa2/reference_source.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kopa2 {

class KeyedReferenceSource : public ReferenceSource {
public:
  // The leading key fields and the values they must hold, read each time the rows are read.
  using Prefix = std::vector<std::pair<std::string, std::function<std::string()>>>;
  // `fields` names the parts of a row; `prefix` the key's leading fields ("CPDR:COMPANIA", ...).
  KeyedReferenceSource(std::string table, std::string key, Prefix prefix, SqlReferenceSource::Fields fields);

  bool start() override;  // the table's buffer cleared to its lowest values, primed and positioned
  std::optional<SourceRow> next() override;

private:
  std::string table_;
  std::string key_;
  Prefix prefix_;
  SqlReferenceSource::Fields fields_;
  std::vector<std::string> values_;  // the prefix's values of the current reading
};

}  // namespace kopa2
