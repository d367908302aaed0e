// Start-up and shut-down of the module: once-flags, the siblings' order and arguments.
#include <kopa/cl/errors.h>
#include <kopa/cl/ini.h>
#include <kopa/siblings.h>
#include <kopa2/module.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;

// The order expected of both start-up and shut-down.
const std::vector<std::string> kOrder = {"KOPA1", "ZULQ", "KOPAC", "KOPA0", "DK55", "ZUPL", "ZUCOMUN", "ZUCO2"};

class ModuleTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Unloading and loading again resets the module's once-flags, which would otherwise let only
    // the first test start the siblings. The call log is cleared last, so that it holds only what
    // the test itself causes.
    kopa2::moduleUnload();  // as if the library were loaded afresh
    kopa2::moduleLoad();
    siblingCalls().clear();
  }
  void TearDown() override { kopa2::moduleUnload(); }

  // Picks the calls of one operation and keeps them in the order they were made, which the
  // comparisons with kOrder need.
  std::vector<SiblingCall> calls(const std::string& operation) {
    std::vector<SiblingCall> out;
    for (auto& c : siblingCalls())
      if (c.operation == operation) out.push_back(c);
    return out;
  }
  static std::vector<std::string> modules(const std::vector<SiblingCall>& cs) {
    std::vector<std::string> out;
    for (auto& c : cs) out.push_back(c.module);
    return out;
  }
};

TEST_F(ModuleTest, InitWithNullsKeepsTheOwnObjectsAndPassesNullsToEverySibling) {
  kopa2::KOPA2_INIT(nullptr, nullptr);
  EXPECT_EQ(&ModuleErrors(), &kopa2::ownErrorManager());
  EXPECT_EQ(&ModuleSettings(), &kopa2::ownSettingsStore());
  auto inits = calls("INIT");
  EXPECT_EQ(modules(inits), kOrder);
  for (auto& c : inits) {
    EXPECT_EQ(c.errors, nullptr) << c.module;
    EXPECT_EQ(c.settings, nullptr) << c.module;
  }
}

TEST_F(ModuleTest, InitWithASettingsStoreOnlyReplacesTheStoreButNotTheErrorManager) {
  INIClass host;
  host.Init("HOST.INI");
  kopa2::KOPA2_INIT(nullptr, &host);
  EXPECT_EQ(&ModuleSettings(), &host);
  EXPECT_EQ(&ModuleErrors(), &kopa2::ownErrorManager());
  for (auto& c : calls("INIT")) {
    EXPECT_EQ(c.errors, nullptr);
    // The siblings get exactly what the host passed: the null error manager is not replaced by the
    // module's own on the way.
    EXPECT_EQ(c.settings, &host);
  }
}

TEST_F(ModuleTest, ASecondInitChangesNothingAndCallsNoSibling) {
  kopa2::KOPA2_INIT(nullptr, nullptr);
  ErrorClass hostErrors;
  INIClass hostSettings;
  kopa2::KOPA2_INIT(&hostErrors, &hostSettings);
  EXPECT_EQ(&ModuleErrors(), &kopa2::ownErrorManager());
  EXPECT_EQ(&ModuleSettings(), &kopa2::ownSettingsStore());
  // Eight calls, all from the first INIT. The second is ignored even though it brings real
  // objects.
  EXPECT_EQ(calls("INIT").size(), kOrder.size());
}

TEST_F(ModuleTest, KillBeforeInitStopsEverySiblingOnceAndALaterInitStillStartsThem) {
  kopa2::KOPA2_KILL();
  // The repeat must add no calls. KILL also has to leave INIT's own flag alone, or the start below
  // would be skipped.
  kopa2::KOPA2_KILL();
  EXPECT_EQ(modules(calls("KILL")), kOrder);  // the start-up order, not its reverse
  kopa2::KOPA2_INIT(nullptr, nullptr);
  EXPECT_EQ(modules(calls("INIT")), kOrder);
}

TEST_F(ModuleTest, UnloadNullsTheCurrentObjects) {
  kopa2::moduleUnload();
  EXPECT_EQ(currentErrors(), nullptr);
  EXPECT_EQ(currentSettings(), nullptr);
}

}  // namespace
