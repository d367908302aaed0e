#pragma once
// The floor: what a careful hand-written program pays for the work of a user action. It has one
// connection of its own, prepares each statement once and reuses it, reads keyset pages by
// index, and copies every column of every row out into typed variables.
#include <soci/soci.h>

#include <memory>
#include <string>
#include <vector>

namespace kopa::bench {

struct FloorRow {
  std::string company, code, description;
  int term = 0, amortization = 0;
};

class Floor {
public:
  // Connects to the database of a setting ("sqlite:PATH" or "postgresql://...").
  explicit Floor(const std::string& setting, size_t pageRows);
  ~Floor();

  // One page of a company's transactions by code: the first, the one after a code, the one at
  // or after a code (a locator's seek).
  void firstPage(const std::string& company);
  void pageAfter(const std::string& company, const std::string& code);
  void pageAtOrAfter(const std::string& company, const std::string& code);
  const std::vector<FloorRow>& rows() const { return rows_; }

  // One transaction written and committed.
  void insert(const std::string& company, const std::string& code, const std::string& description);

  // A bare program's connection, and its start: it connects, prepares its page query and reads
  // the first page.
  static std::unique_ptr<soci::session> connect(const std::string& setting);
  static void connectAndFirstPage(const std::string& setting, const std::string& company, size_t pageRows);

private:
  struct Page;
  void read(Page& page);
  std::unique_ptr<soci::session> session_;
  std::unique_ptr<Page> first_, after_, atOrAfter_;
  std::unique_ptr<soci::statement> insert_;
  std::string company_, code_, description_;
  std::vector<FloorRow> rows_;
  FloorRow row_;
};

}  // namespace kopa::bench
