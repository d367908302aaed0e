#pragma once
// The floor: what a careful hand-written program pays for the work of a user action. It speaks
// the databases' own C interfaces (sqlite3, libpq) on one connection of its own, prepares each
// statement once and reuses it, reads keyset pages by index, and copies every column of every
// row out. A browse action shows a page and the template lines of the row it highlights (the
// page's first): the floor reads both, in one read transaction on SQLite and in one round trip
// (a pipeline) on PostgreSQL.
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
  // Connects to the database of a setting ("sqlite:PATH" or "postgresql://...") and prepares its
  // statements: pages of `pageRows` transactions, `lineRows` template lines.
  static std::unique_ptr<Floor> open(const std::string& setting, size_t pageRows, size_t lineRows);
  virtual ~Floor() = default;

  // One page of a company's transactions by code with the lines of its first row: the first
  // page, the one after a code, the one at or after a code (a locator's seek).
  virtual void firstPage(const std::string& company) = 0;
  virtual void pageAfter(const std::string& company, const std::string& code) = 0;
  virtual void pageAtOrAfter(const std::string& company, const std::string& code) = 0;
  // One transaction written and committed.
  virtual void insert(const std::string& company, const std::string& code, const std::string& description) = 0;

  const std::vector<FloorRow>& rows() const { return rows_; }
  // The template lines read, each as the texts of its columns.
  const std::vector<std::vector<std::string>>& lines() const { return lines_; }

  // A bare program's connection: connected, then closed.
  static void connectOnly(const std::string& setting);

protected:
  std::vector<FloorRow> rows_;
  std::vector<std::vector<std::string>> lines_;
};

// The statements' texts, the same for both databases (placeholders $1, $2: SQLite takes them too).
namespace floor_sql {
std::string page(const char* condition, size_t rows);  // condition: "", " AND TRANSACCION > $2"...
std::string linesOfFirst(const char* condition, size_t lines);  // the lines of that page's first row
std::string insert();
}  // namespace floor_sql

std::unique_ptr<Floor> openSqliteFloor(const std::string& path, size_t pageRows, size_t lineRows);
std::unique_ptr<Floor> openPostgresFloor(const std::string& conninfo, size_t pageRows, size_t lineRows);
void connectSqliteOnly(const std::string& path);
void connectPostgresOnly(const std::string& conninfo);

}  // namespace kopa::bench
