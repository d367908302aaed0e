/*
 * Adds users to the test database, has OQWAQSEG load them into the list that QWAQSEG returns, and
 * reads the entries back. Users added after a load appear only once OQWAQSEG runs again.
 */
#include <kopa/data/database.h>
#include <kopa/rt/value.h>
#include <kopa/testing/test_database.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace kopa::waq55 {
namespace {

class UserListTest : public kopa::testing::DatabaseTest {
protected:
  // The result points into the shared list, so look the entry up again after a refill. It is null
  // when no entry has the code.
  static const UserEntry* entryOf(const std::string& code) {
    auto& q = QWAQSEG();
    auto it = std::find_if(q.begin(), q.end(), [&](const UserEntry& e) { return e.code() == code; });
    return it == q.end() ? nullptr : &*it;
  }
};

TEST_F(UserListTest, HoldsEveryUserInFixedWidthFields) {
  const std::string longCode(30, 'Z');
  addUser("ana", "uno", "CAJ", "Ana María Núñez");
  addUser(longCode, "dos", "ADMI", "Zoe");

  OQWAQSEG();
  ASSERT_NE(entryOf("ana"), nullptr);
  ASSERT_NE(entryOf(longCode), nullptr);
  // The widths add up to 395 for each entry, however short its code, name or credential.
  for (const UserEntry& e : QWAQSEG())
    EXPECT_EQ(textLength(e.entry), 30u + 301u + 60u + 4u) << e.code();

  const UserEntry& ana = *entryOf("ana");
  EXPECT_EQ(ana.entry.substr(0, 30), "ana" + std::string(27, ' '));
  EXPECT_EQ(ana.name(), "Ana María Núñez");
  EXPECT_EQ(ana.group(), "CAJ");
  EXPECT_TRUE(matches(ana.credential(), "uno"));
  EXPECT_EQ(ana.credential().rfind("$argon2id$", 0), 0u);
  EXPECT_EQ(entryOf(longCode)->group(), "ADMI");
}

TEST_F(UserListTest, IsRefilledFromTheUsersTable) {
  addUser("ana", "uno", "CAJ");
  OQWAQSEG();
  // Taken as a baseline, so the test does not depend on which users the database starts with.
  size_t before = QWAQSEG().size();

  addUser("luis", "dos", "CAJ");
  OQWAQSEG();
  EXPECT_EQ(QWAQSEG().size(), before + 1);
  EXPECT_NE(entryOf("luis"), nullptr);
}

TEST_F(UserListTest, ComesInTheOrderOfTheUserCodes) {
  addUser("mario", "x", "");
  addUser("beto", "x", "");
  addUser("zara", "x", "");
  OQWAQSEG();
  std::vector<std::string> codes;
  for (const UserEntry& e : QWAQSEG()) codes.push_back(e.code());
  EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
}

}  // namespace
}  // namespace kopa::waq55
