#include <kopa/testing/test_database.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace kopa::waq55 {
namespace {

bool same(const Rights& a, const Rights& b) {
  return a.allowed == b.allowed && a.add == b.add && a.change == b.change &&
         a.remove == b.remove && a.viewOnly == b.viewOnly;
}

class ConcurrentRightsTest : public kopa::testing::DatabaseTest {};

// Two windows opening at once on two threads: each must get the rights of its own procedure,
// never the flags the other check just set, and the process-wide flags are never half of one
// check and half of the other.
TEST_F(ConcurrentRightsTest, TwoThreadsNeverSeeEachOthersFlags) {
  addUser("ana", "x", "CAJ");
  grant("ana", "Kopa2:FrmTRF", true, false, false, false);
  grant("ana", "Kopa2:BrwCDJ", false, true, true, true);
  const Rights trf{1, 1, 0, 0, 0}, cdj{1, 0, 1, 1, 1}, none{};

  constexpr int kIterations = 2000;
  std::atomic<int> wrongAnswers{0}, mixedFlags{0}, checkersDone{0};
  std::atomic<bool> go{false};
  auto check = [&](const char* procedure, Rights expected) {
    while (!go) std::this_thread::yield();
    for (int i = 0; i < kIterations; ++i)
      if (!same(verify("ana", kApplication, procedure), expected)) ++wrongAnswers;
    ++checkersDone;
  };
  auto watch = [&] {
    while (!go) std::this_thread::yield();
    while (checkersDone < 2) {
      Rights now = lastRights();
      if (!same(now, trf) && !same(now, cdj) && !same(now, none)) ++mixedFlags;
    }
  };
  verify("", kApplication, "");  // start from cleared flags
  std::thread a(check, "Kopa2:FrmTRF", trf);
  std::thread b(check, "Kopa2:BrwCDJ", cdj);
  std::thread w(watch);
  go = true;
  a.join();
  b.join();
  w.join();

  EXPECT_EQ(wrongAnswers.load(), 0);
  EXPECT_EQ(mixedFlags.load(), 0);
}

}  // namespace
}  // namespace kopa::waq55
