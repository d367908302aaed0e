#include "data_fixture.h"

#include <kopa/rt/display.h>

#include <thread>

namespace kopa {
namespace {

using test::addTransaction;
using test::countRows;

class ReadTogetherTest : public testing::DatabaseTest {
protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    ASSERT_TRUE(addTransaction("01", "T01", "Primera"));
  }

  // What another user sees, and what another user writes, each on a session of its own.
  static int rowsSeenElsewhere() {
    int n = -1;
    std::thread([&] { n = countRows("SELECT COUNT(*) FROM TRF"); }).join();
    return n;
  }
  static void writtenElsewhere(const std::string& code) {
    std::thread([&] { EXPECT_TRUE(addTransaction("01", code, "De otro usuario")); }).join();
  }
};

// One action's reads see one state of the database (SQLite holds them in one read
// transaction); the wait for the person's next action lets what others wrote in.
TEST_F(ReadTogetherTest, AnActionsReadsSeeOneStateAndTheNextWaitShowsWhatOthersWrote) {
  ReadTogether reads;
  EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRF"), 1);
  writtenElsewhere("T02");
  if (!testing::onPostgres()) {
    EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRF"), 1);
  }
  { PersonWait wait; }
  EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRF"), 2);
}

// A write among the reads is its own transaction, committed when it returns; so is a change.
TEST_F(ReadTogetherTest, AWriteAmongTheReadsIsCommittedAtOnce) {
  ReadTogether reads;
  EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRF"), 1);
  ASSERT_TRUE(addTransaction("01", "T02", "Segunda"));
  EXPECT_EQ(rowsSeenElsewhere(), 2);
  Record r(Catalog::instance().table("TRF"));
  r["TRF:COMPANIA"] = "01";
  r["TRF:TRANSACCION"] = "T02";
  ASSERT_TRUE(store::fetch(r, r.table().primaryKey()));
  r["TRF:DESCRIPCION"] = "Cambiada";
  ASSERT_TRUE(store::update(r));
  std::string seen;
  std::thread([&] {
    Database::Rows rows;
    ASSERT_TRUE(Database::query("SELECT DESCRIPCION FROM TRF WHERE TRANSACCION = 'T02'", rows));
    seen = rows.rows.at(0).at(0);
  }).join();
  EXPECT_EQ(seen, "Cambiada");
}

// What the thread reads while it waits (a task a test or a driver gives it) holds nothing open:
// each read sees what others wrote before it.
TEST_F(ReadTogetherTest, ReadsDuringAWaitForThePersonAreEachTheirOwn) {
  ReadTogether reads;
  PersonWait wait;
  EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRF"), 1);
  writtenElsewhere("T02");
  EXPECT_EQ(countRows("SELECT COUNT(*) FROM TRF"), 2);
}

}  // namespace
}  // namespace kopa
