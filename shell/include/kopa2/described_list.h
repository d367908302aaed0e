#pragma once
// A list whose rows show descriptions read from other tables: before each row is built, each such
// table's buffer is cleared, its key primed from the row's fields (and the user's company, where
// the table has a company) and the row read by the key; a missing row leaves it blank.
#include <kopa/cl/browse.h>

#include <string>
#include <utility>
#include <vector>

namespace kopa2 {

struct Description {
  std::string table;  // the table the description comes from ("TRC")
  std::string key;    // its key ("TRC:TRCLLAVE")
  // Its key fields, each from a field of the listed row ({"TRC:INDICE", "IPFR:INDICE"}).
  std::vector<std::pair<std::string, std::string>> keyFrom;
};

class DescribedList : public kopa::BrowseClass {
public:
  explicit DescribedList(Description description) : descriptions_{std::move(description)} {}
  explicit DescribedList(std::vector<Description> descriptions) : descriptions_(std::move(descriptions)) {}
  void SetQueueRecord() override;

private:
  std::vector<Description> descriptions_;
};

}  // namespace kopa2
