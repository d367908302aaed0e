// Numbered lines written while other users write lines of the same parent: writers take turns,
// a taken number is numbered again, and a right save is never refused for someone else's line.
#include <procedure_test.h>

#include <kopa2/line_numbers.h>

#include <kopa/cl/file_manager.h>
#include <kopa/data/database.h>
#include <kopa/data/renumbering.h>
#include <kopa/zulq.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using namespace kopa;
using namespace kopa2;

// insertOurs puts a line numbered 1 in the PDRI buffer on the window's thread and hands it to
// InsertRenumbering, which calls back for another number when that one is taken. storeOthersLine
// takes numbers beforehand, and nextItem or a fixed lambda supplies the new one. The concurrent
// test does the same write from eight threads of its own. Outcomes are judged by the return code,
// the count of callbacks, the messages shown and the rows stored.
class LineNumbersTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    exec("INSERT INTO PDR (PROCESO, DESCRIPCION) VALUES ('P1', 'Proceso')");
  }
  // Another user's line of P1, written by the data module directly.
  static void storeOthersLine(int64_t item) {
    // A Record of its own leaves the thread's PDRI buffer untouched, so the competing line cannot
    // disturb ours.
    Record other(Catalog::instance().table("PDRI"));
    other["PDRI:PROCESO"] = "P1";
    other["PDRI:ITEM"] = item;
    other["PDRI:DATO"] = "otro";
    ASSERT_TRUE(store::insert(other));
  }
  static std::optional<int64_t> nextItem() {
    // An empty P1 has to count as highest 0, giving 1 for the first line, as the concurrent test
    // expects; no value means that no number could be made.
    std::optional<int64_t> highest = HighestNumber("PDRI", "SELECT * FROM PDRI WHERE PDRI.PROCESO = 'P1'", "PDRI:ITEM");
    return highest ? NumberAfter(*highest, buffer("PDRI")["PDRI:ITEM"].traits()) : std::nullopt;
  }
  // Writes a line of ours numbered 1 on the window's thread; `renumber` numbers it again.
  int insertOurs(const std::function<std::optional<int64_t>()>& renumber, int& renumberings) {
    int rc = -1;
    ui->start([&] {
      Record& ours = buffer("PDRI");
      ours.clear();
      ours["PDRI:PROCESO"] = "P1";
      ours["PDRI:ITEM"] = 1;
      ours["PDRI:DATO"] = "nuestra";
      // The callback puts the new number in the buffer and returns true to have the write tried
      // again; false gives up.
      rc = InsertRenumbering(Access("PDRI"), [&] {
        ++renumberings;
        std::optional<int64_t> next = renumber();
        if (!next) return false;
        buffer("PDRI")["PDRI:ITEM"] = *next;
        return true;
      });
    });
    // The thread's lambda holds rc and renumberings by reference, so it must end before they are
    // read.
    ui->waitFinished();
    return rc;
  }
};

// Items 1 to 5 are taken, so the write under 1 fails, nextItem gives 5 + 1 = 6 and the second
// write succeeds.
TEST_F(LineNumbersTest, ALineWhoseNumberOthersTookIsNumberedAgainOnceAndWritten) {
  for (int item = 1; item <= 5; ++item) storeOthersLine(item);
  int renumberings = 0;
  EXPECT_EQ(insertOurs(nextItem, renumberings), 0);
  EXPECT_EQ(renumberings, 1);
  EXPECT_TRUE(ui->messages().empty()) << ui->lastMessage();
  EXPECT_EQ(rows("SELECT ITEM FROM PDRI WHERE DATO = 'nuestra'"), (std::vector<std::vector<std::string>>{{"6"}}));
  EXPECT_EQ(rows("SELECT COUNT(*) FROM PDRI"), (std::vector<std::vector<std::string>>{{"6"}}));
}

TEST_F(LineNumbersTest, ALineStillFreeKeepsItsNumberAndNeedsNoRenumbering) {
  storeOthersLine(2);
  int renumberings = 0;
  EXPECT_EQ(insertOurs(nextItem, renumberings), 0);
  EXPECT_EQ(renumberings, 0);
  EXPECT_EQ(rows("SELECT ITEM FROM PDRI WHERE DATO = 'nuestra'"), (std::vector<std::vector<std::string>>{{"1"}}));
}

TEST_F(LineNumbersTest, TheTriesAreBoundedAndTheLastDuplicateIsReportedWithNothingOverwritten) {
  storeOthersLine(1);
  int renumberings = 0;
  // A numbering that keeps finding a taken number (rows another program wrote without taking turns).
  EXPECT_EQ(insertOurs([] { return std::optional<int64_t>(1); }, renumberings), DataStatus::DuplicateKey);
  EXPECT_EQ(renumberings, kRenumberAttempts);
  ASSERT_EQ(ui->messages().size(), 1u);
  EXPECT_NE(ui->lastMessage().find("Ya existe"), std::string::npos) << ui->lastMessage();
  EXPECT_TRUE(rows("SELECT ITEM FROM PDRI WHERE DATO = 'nuestra'").empty());
}

TEST_F(LineNumbersTest, ANumberingThatCannotBeMadeIsNotReportedTwice) {
  storeOthersLine(1);
  int renumberings = 0;
  // A missing number makes the callback return false, which ends the insert after one call with a
  // nonzero code and no message.
  EXPECT_NE(insertOurs([] { return std::optional<int64_t>(); }, renumberings), 0);
  EXPECT_EQ(renumberings, 1);
  EXPECT_TRUE(ui->messages().empty()) << ui->lastMessage();
  EXPECT_EQ(rows("SELECT COUNT(*) FROM PDRI"), (std::vector<std::vector<std::string>>{{"1"}}));
}

TEST_F(LineNumbersTest, UsersInsertingAtOnceAllGetTheirLinesUnderDistinctNumbers) {
  constexpr int kUsers = 8, kLinesEach = 8;
  std::atomic<int> ready{0}, failures{0};
  std::vector<std::thread> users;
  for (int u = 0; u < kUsers; ++u)
    users.emplace_back([&, u] {
      // The threads spin until all eight are running, so that their reads and inserts overlap.
      ++ready;
      while (ready < kUsers) std::this_thread::yield();
      for (int n = 0; n < kLinesEach; ++n) {
        // Another thread may take this number before the insert below; the callback then reads the
        // highest again.
        std::optional<int64_t> next = nextItem();
        Record& line = buffer("PDRI");
        line.clear();
        line["PDRI:PROCESO"] = "P1";
        line["PDRI:ITEM"] = next.value_or(0);
        line["PDRI:DATO"] = "U" + std::to_string(u);
        int rc = InsertRenumbering(Access("PDRI"), [&] {
          std::optional<int64_t> again = nextItem();
          if (again) line["PDRI:ITEM"] = *again;
          return again.has_value();
        });
        if (!next || rc != 0) ++failures;
      }
    });
  for (auto& t : users) t.join();
  EXPECT_EQ(failures, 0);
  // 8 users with 8 lines each make 64 rows; 64 distinct numbers from 1 to 64 mean no gap and no
  // line lost.
  auto r = rows("SELECT COUNT(*), COUNT(DISTINCT ITEM), MIN(ITEM), MAX(ITEM) FROM PDRI");
  EXPECT_EQ(r, (std::vector<std::vector<std::string>>{{"64", "64", "1", "64"}}));
}

}  // namespace
