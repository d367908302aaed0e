// Statements the data layer keeps prepared for reuse behave as statements prepared anew.
#include "data_fixture.h"

#include <thread>

namespace kopa {
namespace {

using test::addTransaction;

// The view is built on trf, and members are initialized in the order they are declared, so trf
// must stay above it.
class KeptStatementsTest : public testing::DatabaseTest {
protected:
  size_t companyRows() {
    std::vector<Record> rows;
    view.first(100, rows);
    return rows.size();
  }
  const TableDecl& trf = Catalog::instance().table("TRF");
  View view{trf};
};

TEST_F(KeptStatementsTest, AQueryStoppedAfterItsFirstRowLeavesLaterQueriesSeeingOtherThreadsWrites) {
  ASSERT_TRUE(addTransaction("01", "T1", "Uno"));
  // Checking a filter reads one row and stops: its statement is kept with rows left unread.
  ASSERT_TRUE(view.setFilter("PLAZO >= 0"));
  EXPECT_EQ(companyRows(), 1u);
  // Joined at once, so the other thread's row is written before the next count. The ASSERT inside
  // returns only from the lambda.
  std::thread([] { ASSERT_TRUE(addTransaction("01", "T2", "Dos")); }).join();
  // A statement left open at its first row would keep this session reading the older state, and
  // the count would stay at 1.
  EXPECT_EQ(companyRows(), 2u);
  Record r(trf);
  r["TRF:COMPANIA"] = "01";
  r["TRF:TRANSACCION"] = "T3";
  EXPECT_TRUE(store::insert(r));
}

TEST_F(KeptStatementsTest, AColumnAddedToTheTableShowsInTheNextRunOfTheSameText) {
  ASSERT_TRUE(addTransaction("01", "T1", "Uno"));
  const std::string sql = "SELECT * FROM TRF WHERE TRANSACCION = 'T1'";
  Database::Rows before, after;
  ASSERT_TRUE(Database::query(sql, before));
  ASSERT_TRUE(Database::execute("ALTER TABLE TRF ADD COLUMN EXTRA TEXT DEFAULT 'nueva'"));
  // The status is checked only after the column is dropped again: an ASSERT here would end the
  // test and leave EXTRA in the table for later ones.
  DataStatus st = Database::query(sql, after);
  ASSERT_TRUE(Database::execute("ALTER TABLE TRF DROP COLUMN EXTRA"));
  ASSERT_TRUE(st) << st.message;
  ASSERT_EQ(after.columns.size(), before.columns.size() + 1);
  ASSERT_EQ(after.rows.size(), 1u);
  EXPECT_EQ(after.rows[0].back(), "nueva");
}

TEST_F(KeptStatementsTest, ManyMoreTextsThanAreKeptAllAnswerWithTheirOwnValues) {
  // The second round asks again for texts that may have been let go in the meantime. Each answer
  // depends on its own text, 7 giving 8, so a statement mistaken for another shows.
  for (int round = 0; round < 2; ++round)
    for (int i = 0; i < 200; ++i) {
      Database::Rows rows;
      ASSERT_TRUE(Database::query("SELECT " + std::to_string(i) + " + 1", rows));
      ASSERT_EQ(rows.rows.size(), 1u);
      EXPECT_EQ(rows.rows[0][0], std::to_string(i + 1));
    }
}

TEST_F(KeptStatementsTest, TheSameTextRunsWithTheValuesOfEachCall) {
  for (const char* code : {"A1", "B2", "C3"}) ASSERT_TRUE(addTransaction("01", code, std::string("Desc ") + code));
  for (const char* code : {"C3", "A1", "B2", "A1"}) {
    Record& r = buffer("TRF");
    // Cleared on each pass, so a description left from the previous code cannot pass for a fetched
    // one.
    r.clear();
    r["TRF:COMPANIA"] = "01";
    r["TRF:TRANSACCION"] = code;
    ASSERT_TRUE(store::fetch(r, test::key("TRF", "TRFLLAVE")));
    EXPECT_EQ(r["TRF:DESCRIPCION"].clipped(), std::string("Desc ") + code);
  }
}

}  // namespace
}  // namespace kopa
