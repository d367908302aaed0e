// A thread may end while one of its table managers still holds an open statement.
#include <kopa/cl/file_manager.h>
#include <kopa/data/database.h>
#include <kopa/testing/test_database.h>

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace kopa;

class ThreadEndTest : public kopa::testing::DatabaseTest {};

TEST_F(ThreadEndTest, AThreadEndsCleanlyWithAStatementHalfRead) {
  for (const char* code : {"A", "B", "C"})
    ASSERT_TRUE(Database::execute(std::string("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION)"
                                              " VALUES ('01', '") + code + "', 'x', 0, 0)"));
  std::string first;
  std::thread t([&] {
    FileManager& trf = Access("TRF");
    trf.SetSQL("SELECT * FROM TRF ORDER BY TRANSACCION");
    if (trf.Next() == 0) first = trf.buffer()["TRF:TRANSACCION"].clipped();
    // The thread ends here with two rows unread.
  });
  t.join();
  EXPECT_EQ(first, "A");
}

}  // namespace
