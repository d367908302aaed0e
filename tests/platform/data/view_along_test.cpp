#include "data_fixture.h"

#include <kopa/rt/display.h>

#include <cstdint>
#include <thread>

namespace kopa {
namespace {

using test::addTemplateLine;
using test::addTransaction;

// A page of transactions that brings the first page of the highlighted transaction's template
// lines along: the lines list reads them by the transaction in the buffer, as a child list does.
class ViewAlongTest : public testing::DatabaseTest {
protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    for (const char* code : {"T01", "T02", "T03", "T04", "T05"}) ASSERT_TRUE(addTransaction("01", code, code));
    ASSERT_TRUE(addTransaction("02", "T02", "Otra"));
    ASSERT_TRUE(addLine("T01", "C1", 1));
    ASSERT_TRUE(addLine("T02", "C1", 1));
    ASSERT_TRUE(addLine("T02", "C2", 2));
    ASSERT_TRUE(addLine("T04", "C3", 1));
    transactions.addRange(trf.fieldIndex("TRF:COMPANIA"), [] { return std::string("01"); });
    lines.setOrder(trfi.key("TRFI:TRFILLAVE"));
    // As a child list ranges on its parent row: the row's key as stored.
    for (const char* f : {"COMPANIA", "TRANSACCION"}) {
      int parentField = trf.fieldIndex(f);
      lines.addRange(trfi.fieldIndex(f), [parentField] { return buffer("TRF").storedText(static_cast<size_t>(parentField)); },
                     true, &trf, parentField);
    }
    // The lines' own statement prepared: what a read sends is then the read alone.
    std::vector<Record> none;
    lines.first(8, none);
  }

  static DataStatus addLine(const std::string& transaction, const std::string& imputation, int item) {
    return addTemplateLine("01", transaction, imputation, item);
  }

  static std::vector<std::string> linesOf(const std::vector<Record>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r["TRFI:TRANSACCION"].str() + "/" + r["TRFI:IMPUTACION"].str());
    return out;
  }

  // The rows of the page, the one at `row` highlighted (in the buffer), and the lines the child
  // then reads, with the statements that read took.
  struct Read {
    std::vector<Record> page;
    std::vector<std::string> lines;
    uint64_t statements = 0;
  };
  Read readAlong(size_t row, View::Direction d = View::Direction::Forward, size_t highlight = SIZE_MAX) {
    Read r;
    transactions.bringAlong({{&lines, 8, row}});
    EXPECT_TRUE(transactions.first(3, r.page, d));
    buffer("TRF").copyFrom(r.page.at(highlight == SIZE_MAX ? row : highlight));
    uint64_t before = Database::statementsSent();
    std::vector<Record> got;
    DataStatus st = lines.first(8, got);
    EXPECT_TRUE(st || st.code == DataStatus::NotFound) << st.message;
    r.statements = Database::statementsSent() - before;
    r.lines = linesOf(got);
    return r;
  }

  const TableDecl& trf = Catalog::instance().table("TRF");
  const TableDecl& trfi = Catalog::instance().table("TRFI");
  View transactions{trf};
  View lines{trfi};
};

// The highlighted row's lines come with the page: on PostgreSQL the child reads nothing more.
TEST_F(ViewAlongTest, TheHighlightedRowsLinesComeWithThePage) {
  struct Case {
    size_t row;
    View::Direction direction;
    std::vector<std::string> lines;
  } cases[] = {
      {0, View::Direction::Forward, {"T01/C1"}},
      {1, View::Direction::Forward, {"T02/C1", "T02/C2"}},
      {2, View::Direction::Forward, {}},
      {0, View::Direction::Backward, {}},  // the last page: T03, T04, T05
      {1, View::Direction::Backward, {"T04/C3"}},
  };
  for (const Case& c : cases) {
    Read r = readAlong(c.row, c.direction);
    EXPECT_EQ(r.lines, c.lines) << c.row;
    EXPECT_EQ(r.statements, testing::onPostgres() ? 0u : 1u) << c.row;
  }
}

// Rows brought along answer only the read they were brought for: another row highlighted, a
// write or a wait for the person since, and the child reads for itself what is there now.
TEST_F(ViewAlongTest, TheChildReadsForItselfWhatTheRowsBroughtAlongCannotAnswer) {
  Read other = readAlong(0, View::Direction::Forward, 1);
  EXPECT_EQ(other.lines, (std::vector<std::string>{"T02/C1", "T02/C2"}));
  EXPECT_EQ(other.statements, 1u);

  std::vector<Record> page;
  transactions.bringAlong({{&lines, 8, 0}});
  ASSERT_TRUE(transactions.first(3, page));
  buffer("TRF").copyFrom(page.front());
  ASSERT_TRUE(addLine("T01", "C9", 9));
  std::vector<Record> got;
  ASSERT_TRUE(lines.first(8, got));
  EXPECT_EQ(linesOf(got), (std::vector<std::string>{"T01/C1", "T01/C9"}));

  transactions.bringAlong({{&lines, 8, 1}});
  ASSERT_TRUE(transactions.first(3, page));
  buffer("TRF").copyFrom(page.at(1));
  std::thread([] { EXPECT_TRUE(addLine("T02", "C7", 7)); }).join();
  { PersonWait wait; }
  ASSERT_TRUE(lines.first(8, got));
  EXPECT_EQ(linesOf(got).size(), 3u);
}

}  // namespace
}  // namespace kopa
