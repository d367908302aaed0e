/*
 * Checks reading a table in pages through a view that combines a key order, ranges and a filter.
 * Each page is requested from the last or first row of the page before, so the order must be
 * total: rows with equal descriptions are told apart by their primary key. The fixture sets up
 * seven transactions of company 01 and one of company 02, and limits the view to the user's
 * company. Most tests compare the transaction codes they read with the expected sequence.
 */
#include "data_fixture.h"

#include <algorithm>

namespace kopa {
namespace {

using test::addTransaction;

class ViewTest : public testing::DatabaseTest {
protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // Descriptions repeat, so the description order needs the code to be total.
    const char* rows[][2] = {{"T05", "Caja"}, {"T01", "Banco"}, {"T04", "Anticipo"}, {"T02", "Caja"},
                             {"T03", "Banco"}, {"T06", "Zeta"},  {"T07", "caja"}};
    for (auto& r : rows) ASSERT_TRUE(addTransaction("01", r[0], r[1]));
    // This row shares the description "Banco" with rows of company 01, so it would turn up among
    // them if the range failed.
    ASSERT_TRUE(addTransaction("02", "T00", "Banco"));
    view.setOrder(trf.key("TRF:TRFLLAVE1"));
    // The range takes a function instead of a value, so the company is looked up when a page is
    // read. A later change of the global moves the view without setting it up again.
    view.addRange(trf.fieldIndex("TRF:COMPANIA"), [] { return glo::CIAUSR().get(); });
  }

  static std::vector<std::string> codes(const std::vector<Record>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r["TRF:TRANSACCION"].str());
    return out;
  }

  // The whole view read forward `page` rows at a time.
  std::vector<std::string> pagedForward(size_t page) {
    std::vector<std::string> all;
    std::vector<Record> rows;
    DataStatus st = view.first(page, rows);
    while (st) {
      auto c = codes(rows);
      all.insert(all.end(), c.begin(), c.end());
      // The last row is copied because the next call refills the same vector, and a reference into
      // it would not survive that.
      Record last = rows.back();
      st = view.after(last, page, rows);
    }
    // The loop stops on any failure, so this line tells a normal end from a real error.
    EXPECT_EQ(st.code, DataStatus::NotFound);
    return all;
  }

  const TableDecl& trf = Catalog::instance().table("TRF");
  View view{trf};
  // Description order (byte-wise, so capitals first), then code, within company 01.
  const std::vector<std::string> inOrder{"T04", "T01", "T03", "T02", "T05", "T06", "T07"};
};

TEST_F(ViewTest, PagesFollowTheKeyOrderWithinTheRangeWhateverThePageSize) {
  // Pages of one row resume between equal descriptions, such as T01 and T03. Seven fills one page
  // exactly, so the next must come back as NotFound, and 50 asks for more than there is.
  for (size_t page : {1u, 2u, 3u, 7u, 50u}) EXPECT_EQ(pagedForward(page), inOrder) << page;
}

// Where a row stands: the rows before it in the view's order (duplicates of its key ordered by
// the primary key), within the range and the filter.
TEST_F(ViewTest, CountsTellWhereARowStandsInTheOrderWithinRangeAndFilter) {
  std::vector<Record> rows;
  ASSERT_TRUE(view.first(50, rows));
  size_t total = 0, before = 0;
  ASSERT_TRUE(view.count(total));
  EXPECT_EQ(total, inOrder.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    ASSERT_TRUE(view.countBefore(rows[i], before));
    EXPECT_EQ(before, i) << inOrder[i];
  }
  ASSERT_TRUE(view.setFilter("DESCRIPCION <> 'Banco'"));
  ASSERT_TRUE(view.count(total));
  // The two "Banco" rows, T01 and T03, drop out, so 7 - 2 = 5 remain.
  EXPECT_EQ(total, inOrder.size() - 2);
  ASSERT_TRUE(view.countBefore(rows[4], before));  // T05, behind T04 and T02 once the banks go
  EXPECT_EQ(before, 2u);
}

TEST_F(ViewTest, RangesAreReadWhenAPageIsFetched) {
  glo::CIAUSR().set("02");
  EXPECT_EQ(pagedForward(2), std::vector<std::string>{"T00"});
  // No rows exist for company 99. The page reports NotFound and leaves the vector empty.
  glo::CIAUSR().set("99");
  std::vector<Record> rows;
  EXPECT_EQ(view.first(5, rows).code, DataStatus::NotFound);
  EXPECT_TRUE(rows.empty());
}

TEST_F(ViewTest, BackwardPagesReturnTheRowsBeforeInViewOrder) {
  std::vector<Record> rows;
  // Reading backward starts from the end, yet the rows come back in view order. The seven rows
  // split into 3, 3 and 1.
  ASSERT_TRUE(view.first(3, rows, View::Direction::Backward));
  EXPECT_EQ(codes(rows), (std::vector<std::string>{"T05", "T06", "T07"}));
  // Going back, the first row of the page is the point to continue from; using the last one would
  // return rows already seen.
  Record from = rows.front();
  ASSERT_TRUE(view.after(from, 3, rows, View::Direction::Backward));
  EXPECT_EQ(codes(rows), (std::vector<std::string>{"T01", "T03", "T02"}));
  from = rows.front();
  ASSERT_TRUE(view.after(from, 3, rows, View::Direction::Backward));
  EXPECT_EQ(codes(rows), std::vector<std::string>{"T04"});
}

TEST_F(ViewTest, AtOrAfterSeeksOnTheOrderKeyAlone) {
  struct Case {
    const char* seek;
    std::vector<std::string> expected;
  };
  // The comparison is by bytes. "Bb" falls after "Banco", as b follows a, so the first match is
  // "Caja". "zz" lies beyond even the lower-case "caja", so nothing matches.
  const Case cases[] = {{"Banco", {"T01", "T03"}}, {"Bb", {"T02", "T05"}}, {"", {"T04", "T01"}},
                        {"zz", {}}};
  for (const auto& c : cases) {
    Record from(trf);
    from["TRF:COMPANIA"] = "01";
    from["TRF:DESCRIPCION"] = c.seek;
    // If the code counted, "Banco" with ZZZ would lie after T01 and T03, and the first case would
    // start at T02.
    from["TRF:TRANSACCION"] = "ZZZ";  // not part of the seek
    std::vector<Record> rows;
    // The status is not checked, since the last case finds no rows; the codes alone show the
    // result.
    view.atOrAfter(from, 2, rows);
    EXPECT_EQ(codes(rows), c.expected) << c.seek;
  }
}

TEST_F(ViewTest, TheNaturalOrderIsThePrimaryKey) {
  view.setOrder(nullptr);
  EXPECT_EQ(pagedForward(3), (std::vector<std::string>{"T01", "T02", "T03", "T04", "T05", "T06", "T07"}));
}

TEST_F(ViewTest, AFilterCombinesWithTheRanges) {
  // The filter contains an OR, so it has to be joined to the other conditions as one unit.
  // Otherwise one side of it could escape the company range and the page position, which pages of
  // one row would show as repeated rows.
  ASSERT_TRUE(view.setFilter("DESCRIPCION LIKE 'B%' OR TRANSACCION = 'T06'"));
  EXPECT_EQ(pagedForward(1), (std::vector<std::string>{"T01", "T03", "T06"}));
  ASSERT_TRUE(view.setFilter(""));
  EXPECT_EQ(pagedForward(4), inOrder);
}

TEST_F(ViewTest, ARefusedFilterReportsTheDatabaseAndLeavesThePreviousOne) {
  ASSERT_TRUE(view.setFilter("TRANSACCION = 'T06'"));
  // FUENTE is not a column of TRF. The database rejects the text when the filter is set, not when
  // the next page is read, and the T06 filter stays in force.
  DataStatus st = view.setFilter("FUENTE = 'F'");
  EXPECT_EQ(st.code, DataStatus::Refused);
  EXPECT_FALSE(st.message.empty());
  EXPECT_EQ(view.filter(), "TRANSACCION = 'T06'");
  EXPECT_EQ(pagedForward(5), std::vector<std::string>{"T06"});
}

TEST_F(ViewTest, RereadFindsTheRowByItsKeyOnlyWhileItIsInTheView) {
  std::vector<Record> rows;
  ASSERT_TRUE(view.first(1, rows));
  Record again(trf);
  ASSERT_TRUE(view.reread(rows.front(), again));
  EXPECT_EQ(again["TRF:TRANSACCION"].str(), "T04");

  // T04 is still in the table, but the new filter excludes it, so for the view the row is not
  // there.
  ASSERT_TRUE(view.setFilter("DESCRIPCION <> 'Anticipo'"));
  EXPECT_EQ(view.reread(rows.front(), again).code, DataStatus::NotFound);
  ASSERT_TRUE(Database::execute("DELETE FROM TRF WHERE TRANSACCION = 'T01'"));
  Record gone(trf);
  gone["TRF:COMPANIA"] = "01";
  // Company and code are enough to look for the row; the description in the record is blank. T01
  // passes the current filter, so its absence is due to the delete.
  gone["TRF:TRANSACCION"] = "T01";
  EXPECT_EQ(view.reread(gone, again).code, DataStatus::NotFound);
}

TEST_F(ViewTest, ANumericOrderPagesNumerically) {
  const TableDecl& lines = Catalog::instance().table("TRFI");
  ASSERT_TRUE(addTransaction("01", "T1", "Uno"));
  // Sorted as text, 10 and 100 would come before 3. The values are inserted out of order, so the
  // right sequence must come from the key.
  for (int item : {10, -2, 3, 100, 7}) ASSERT_TRUE(test::addTemplateLine("01", "T1", "C", item, item * 2));
  View v(lines);
  v.setOrder(lines.key("TRFI:TRFILLAVE2"));
  std::vector<Record> rows;
  ASSERT_TRUE(v.first(2, rows));
  std::vector<int64_t> items;
  while (true) {
    for (auto& r : rows) items.push_back(r["TRFI:ITEM"].integer());
    Record last = rows.back();
    // Pages of two give -2 and 3, then 7 and 10, then 100. The call after 100 finds nothing and
    // ends the loop.
    if (!v.after(last, 2, rows)) break;
  }
  EXPECT_EQ(items, (std::vector<int64_t>{-2, 3, 7, 10, 100}));
}

}  // namespace
}  // namespace kopa
