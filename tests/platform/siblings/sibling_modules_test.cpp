/*
 * Runs init and kill over the modules that siblingModules returns and checks the trace they leave
 * in siblingCalls. That trace is shared, so the fixture clears it before each test. The same
 * expected order serves for the module list, for start-up and for shutdown.
 */
#include <kopa/siblings.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kopa {
namespace {

const std::vector<std::string> kOrder = {"KOPA1", "ZULQ", "KOPAC", "KOPA0",
                                         "DK55",  "ZUPL", "ZUCOMUN", "ZUCO2"};

std::vector<std::string> calledModules(const std::string& operation) {
  std::vector<std::string> out;
  // Keeps the order of the calls, so comparing the result with kOrder checks sequence as well as
  // presence.
  for (const auto& c : siblingCalls())
    if (c.operation == operation) out.push_back(c.module);
  return out;
}

class SiblingModulesTest : public ::testing::Test {
protected:
  void SetUp() override { siblingCalls().clear(); }
};

TEST_F(SiblingModulesTest, AreListedInStartUpOrder) {
  std::vector<std::string> names;
  for (const auto& m : siblingModules()) names.push_back(m.name);
  EXPECT_EQ(names, kOrder);
}

TEST_F(SiblingModulesTest, InitRecordsEachModuleWithTheArgumentsItGot) {
  // Made-up, distinct addresses that are only compared. Different values reveal swapped arguments,
  // and an init that dereferenced them would crash.
  auto* errors = reinterpret_cast<ErrorClass*>(0x1000);
  auto* settings = reinterpret_cast<INIClass*>(0x2000);
  for (const auto& m : siblingModules()) m.init(errors, settings);

  ASSERT_EQ(calledModules("INIT"), kOrder);
  for (const auto& c : siblingCalls()) {
    EXPECT_EQ(c.errors, errors) << c.module;
    EXPECT_EQ(c.settings, settings) << c.module;
  }
}

TEST_F(SiblingModulesTest, InitPassesNullsOnUnchanged) {
  for (const auto& m : siblingModules()) m.init(nullptr, nullptr);
  // Guards the loop below, which would pass without checking anything if no call had been
  // recorded.
  ASSERT_EQ(siblingCalls().size(), kOrder.size());
  for (const auto& c : siblingCalls()) {
    EXPECT_EQ(c.errors, nullptr) << c.module;
    EXPECT_EQ(c.settings, nullptr) << c.module;
  }
}

TEST_F(SiblingModulesTest, KillRecordsEachModuleInTheSameOrderAsStartUp) {
  for (const auto& m : siblingModules()) m.kill();
  EXPECT_EQ(calledModules("KILL"), kOrder);
  EXPECT_TRUE(calledModules("INIT").empty());
}

}  // namespace
}  // namespace kopa
