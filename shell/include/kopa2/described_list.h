#pragma once
// A list whose rows show a description read from another table: before each row is built, that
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
  explicit DescribedList(Description description) : description_(std::move(description)) {}
  void SetQueueRecord() override;

private:
  Description description_;
};

}  // namespace kopa2
