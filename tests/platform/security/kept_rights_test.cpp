// Rights are kept for the session, and never served once they changed: by this process, by
// another thread, or by another program writing the security tables itself.
#include <kopa/data/database.h>
#include <kopa/testing/test_database.h>
#include <kopa/waq55.h>

#include <soci/postgresql/soci-postgresql.h>
#include <soci/soci.h>
#include <soci/sqlite3/soci-sqlite3.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace kopa::waq55 {
namespace {

class KeptRightsTest : public kopa::testing::DatabaseTest {
protected:
  // A connection of another program: the data layer knows nothing of what it writes.
  static std::unique_ptr<soci::session> otherProgram() {
    std::string setting = kopa::testing::testDatabaseSetting();
    if (kopa::testing::onPostgres())
      return std::make_unique<soci::session>(soci::postgresql, Database::postgresConnectString(setting));
    return std::make_unique<soci::session>(soci::sqlite3, "db=\"" + setting.substr(7) + "\"");
  }
  // PostgreSQL tells the other sessions a moment after the change commits.
  static bool becomes(const std::function<bool()>& condition) {
    for (int i = 0; i < 500; ++i) {
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  static bool mayAdd(const std::string& procedure) { return verify("ana", kApplication, procedure).add != 0; }
};

TEST_F(KeptRightsTest, AGrantChangesTheNextCheckWhateverWasKept) {
  grant("ana", "Kopa2:BrwTRF", true, false, false, false);
  EXPECT_TRUE(mayAdd("Kopa2:BrwTRF"));
  EXPECT_TRUE(mayAdd("Kopa2:BrwTRF"));  // kept
  grant("ana", "Kopa2:BrwTRF", false, true, false, false);
  EXPECT_FALSE(mayAdd("Kopa2:BrwTRF"));
  grant("ana", "Kopa2:BrwTRF", false, false, false, false);
  EXPECT_EQ(verify("ana", kApplication, "Kopa2:BrwTRF").allowed, 0);
}

TEST_F(KeptRightsTest, AGrantOnAnotherThreadIsSeenHere) {
  grant("ana", "*", true, true, true, true);
  ASSERT_TRUE(mayAdd("Kopa2:FrmTRF"));
  std::thread([] { grant("ana", "Kopa2:FrmTRF", false, false, false, true); }).join();
  EXPECT_FALSE(mayAdd("Kopa2:FrmTRF"));
}

TEST_F(KeptRightsTest, RightsAnotherProgramWritesAreSeenByTheNextCheck) {
  grant("ana", "Kopa2:BrwTRF", true, true, true, true);
  ASSERT_TRUE(mayAdd("Kopa2:BrwTRF"));
  auto other = otherProgram();
  *other << "UPDATE WAQD SET A_ADI = 0 WHERE USUARIO = 'ana'";
  EXPECT_TRUE(becomes([] { return !mayAdd("Kopa2:BrwTRF"); }));
  *other << "DELETE FROM WAQD WHERE USUARIO = 'ana'";
  EXPECT_TRUE(becomes([] { return verify("ana", kApplication, "Kopa2:BrwTRF").allowed == 0; }));
}

TEST_F(KeptRightsTest, ControlAnswersAnotherProgramWritesAreSeenByTheNextWindow) {
  setControlAnswer("CAJ", "Kopa2:FrmTRF", "?OK", "1D");
  ASSERT_EQ(LEERSPR(kApplication, "Kopa2:FrmTRF"), "1");
  ASSERT_EQ(LEERSCC(kApplication, "Kopa2:FrmTRF", "?OK", "CAJ"), "1D");
  auto other = otherProgram();
  *other << "UPDATE WAQC SET RESPUESTA = '2X' WHERE CONTROL = '?OK'";
  *other << "UPDATE WAQP SET REGLAS = '0'";
  // A window reads them after its procedure check.
  EXPECT_TRUE(becomes([] {
    verify("ana", kApplication, "Kopa2:FrmTRF");
    return LEERSCC(kApplication, "Kopa2:FrmTRF", "?OK", "CAJ") == "2X" && LEERSPR(kApplication, "Kopa2:FrmTRF") == "0";
  }));
}

TEST_F(KeptRightsTest, EmptiedTablesTakeTheKeptRightsWithThem) {
  grant("ana", "*", true, true, true, true);
  ASSERT_TRUE(mayAdd("Kopa2:BrwIPF"));
  kopa::testing::emptyAllTables();
  EXPECT_EQ(verify("ana", kApplication, "Kopa2:BrwIPF").allowed, 0);
}

}  // namespace
}  // namespace kopa::waq55
