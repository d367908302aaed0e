#pragma once
// Test support: every test program runs against a database of its own. KOPA2_TEST_DB names a
// PostgreSQL server (the suite's second run); each program then works in a schema of its own,
// dropped at the end. Without it, a fresh SQLite file in a temporary folder.
#include <gtest/gtest.h>

#include <string>

namespace kopa::testing {

// Opens the test database once per program and creates the schema.
void openTestDatabase();
// Empties every declared table (between tests).
void emptyAllTables();
bool onPostgres();
std::string testDatabaseSetting();
// PostgreSQL: the schema the test program works in.
std::string testSchema();

// Base fixture: a clean database, the module's globals reset, a signed-on user "tester" of
// company "01" holding every right.
class DatabaseTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace kopa::testing
