#include <kopa/data/globals.h>
#include <kopa/testing/test_database.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace kopa::waq55 {
namespace {

class ConcurrentRightsTest : public kopa::testing::DatabaseTest {};

// Two windows opening at once on two threads: each must get the rights of its own procedure,
// never the flags the other check just set.
TEST_F(ConcurrentRightsTest, TwoThreadsNeverSeeEachOthersFlags) {
  addUser("ana", "x", "CAJ");
  grant("ana", "Kopa2:FrmTRF", true, false, false, false);
  grant("ana", "Kopa2:BrwCDJ", false, true, true, true);

  constexpr int kIterations = 2000;
  std::atomic<int> mismatches{0};
  std::atomic<bool> go{false};
  auto check = [&](const char* procedure, Rights expected) {
    while (!go) std::this_thread::yield();
    for (int i = 0; i < kIterations; ++i) {
      Rights r = verify("ana", kApplication, procedure);
      if (r.allowed != 1 || r.add != expected.add || r.change != expected.change ||
          r.remove != expected.remove || r.viewOnly != expected.viewOnly)
        ++mismatches;
    }
  };
  std::thread a(check, "Kopa2:FrmTRF", Rights{1, 1, 0, 0, 0});
  std::thread b(check, "Kopa2:BrwCDJ", Rights{1, 0, 1, 1, 1});
  go = true;
  a.join();
  b.join();

  EXPECT_EQ(mismatches.load(), 0);
  // The four globals were always written together: they hold one procedure's rights, not a mix.
  std::vector<int64_t> flags = {waq::A_ADI().integer(), waq::A_MOD().integer(),
                                waq::A_BOR().integer(), waq::A_VERONLY().integer()};
  EXPECT_TRUE(flags == std::vector<int64_t>({1, 0, 0, 0}) ||
              flags == std::vector<int64_t>({0, 1, 1, 1}));
}

}  // namespace
}  // namespace kopa::waq55
