// The host's set-up and security commands.
#include <host.h>
#include <procedure_test.h>

#include <kopa/data/database.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace kopa;
using namespace kopa2::host;

class HostTest : public kopa2::testing::ProcedureTest {
protected:
  // Runs one security command and returns its status. The stream is emptied first, so its text
  // belongs to the latest command only.
  int security(std::vector<std::string> words) {
    err.str("");
    return securityCommand(words, err);
  }
  std::ostringstream err;
};

TEST_F(HostTest, InitialiseCreatesAUserWithEveryRightAndADemoRowInTheTransactionTable) {
  initialise("admin", "clave-larga", "01", true);
  EXPECT_TRUE(waq55::signOn("admin", "clave-larga"));
  EXPECT_FALSE(waq55::signOn("admin", "otra"));
  // No grant is made in this test, so all these rights come from initialise itself.
  auto r = waq55::verify("admin", "KOPA2", "Kopa2:FrmTRF");
  EXPECT_TRUE(r.allowed && r.add && r.change && r.remove && r.viewOnly);
  EXPECT_FALSE(rows("SELECT * FROM TRF WHERE COMPANIA = '01'").empty());
  // The stored credential is a hash, never the password.
  auto stored = rows("SELECT CLAVE FROM WAQU WHERE USUARIO = 'admin'");
  ASSERT_EQ(stored.size(), 1u);
  // The prefix marks the standard encoded form of an Argon2id hash; position 0 makes rfind a
  // starts-with check.
  EXPECT_EQ(stored[0][0].rfind("$argon2id$", 0), 0u);
}

// A grant replaces the user's earlier rights rather than adding to them, which the three grants in
// a row show.
TEST_F(HostTest, GrantSetsTheFourRightsAndNoRightRefusesTheProcedure) {
  waq55::addUser("ana", "secreta", "CAJ");
  ASSERT_EQ(security({"grant", "ana", "Kopa2:FrmTRF", "add", "view"}), 0) << err.str();
  auto r = waq55::verify("ana", "KOPA2", "Kopa2:FrmTRF");
  EXPECT_TRUE(r.allowed && r.add && r.viewOnly);
  EXPECT_FALSE(r.change || r.remove);
  // Naming no right takes back add and view from the first grant, and access to the procedure with
  // them.
  ASSERT_EQ(security({"grant", "ana", "Kopa2:FrmTRF"}), 0);
  EXPECT_FALSE(waq55::verify("ana", "KOPA2", "Kopa2:FrmTRF").allowed);
  // The word open gives access alone: allowed is true while the four rights stay off.
  ASSERT_EQ(security({"grant", "ana", "Kopa2:FrmTRF", "open"}), 0);
  r = waq55::verify("ana", "KOPA2", "Kopa2:FrmTRF");
  EXPECT_TRUE(r.allowed);
  EXPECT_FALSE(r.add || r.change || r.remove || r.viewOnly);
}

// One command has two effects: the answer is kept for the group, procedure and control, and the
// procedure's own switch reads 1 afterwards.
TEST_F(HostTest, ControlStoresTheAnswerAndSwitchesControlRightsOn) {
  ASSERT_EQ(security({"control", "CAJ", "Kopa2:FrmTRF", "?TRF:PLAZO", "1D"}), 0) << err.str();
  EXPECT_EQ(waq55::LEERSCC("KOPA2", "Kopa2:FrmTRF", "?TRF:PLAZO", "CAJ"), "1D");
  EXPECT_EQ(waq55::LEERSPR("KOPA2", "Kopa2:FrmTRF"), "1");
}

// The refusals differ in cause: an unknown user, a word that is no right, too few words and an
// unknown command.
TEST_F(HostTest, BadSecurityCommandsAreRefusedWithAMessage) {
  EXPECT_EQ(security({"grant", "nadie", "Kopa2:FrmTRF", "add"}), 2);  // no such user
  EXPECT_EQ(security({"grant", "tester", "Kopa2:FrmTRF", "fly"}), 2);
  EXPECT_EQ(security({"control", "CAJ"}), 2);
  EXPECT_EQ(security({"dance"}), 2);
  EXPECT_FALSE(err.str().empty());
}

}  // namespace
