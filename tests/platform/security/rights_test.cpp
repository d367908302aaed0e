/*
 * Checks what a user may do in a procedure. grant stores four flags for a user and procedure, and
 * verify looks them up, returns them with an overall allowed value, and publishes the same flags
 * in process-wide globals. The tests compare both results, because a refusal has to clear the
 * globals too: flags left from an earlier check would otherwise pass for the rights of the next
 * procedure.
 */
#include <kopa/data/globals.h>
#include <kopa/testing/test_database.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace kopa::waq55 {
namespace {

class RightsTest : public kopa::testing::DatabaseTest {
protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    addUser("ana", "x", "CAJ");
  }
  // The globals hold only the four flags, so allowed is set to 0 here and expectFlags doesn't look
  // at it.
  static Rights flagsInGlobals() {
    return {0, static_cast<uint8_t>(waq::A_ADI().integer()),
            static_cast<uint8_t>(waq::A_MOD().integer()),
            static_cast<uint8_t>(waq::A_BOR().integer()),
            static_cast<uint8_t>(waq::A_VERONLY().integer())};
  }
};

// Compares flags as zero or not zero, so no particular nonzero value is required.
void expectFlags(const Rights& r, bool add, bool change, bool remove, bool view) {
  EXPECT_EQ(r.add != 0, add);
  EXPECT_EQ(r.change != 0, change);
  EXPECT_EQ(r.remove != 0, remove);
  EXPECT_EQ(r.viewOnly != 0, view);
}

TEST_F(RightsTest, VerifyReturnsAndPublishesTheGrantedFlags) {
  struct Case { bool add, change, remove, view; };
  const Case cases[] = {{true, false, false, false}, {false, true, false, false},
                        {false, false, true, false}, {false, false, false, true},
                        {true, true, true, false},   {true, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.add << c.change << c.remove << c.view);
    // Every round grants the same procedure again, which works because a grant replaces the
    // earlier flags instead of adding to them.
    grant("ana", "Kopa2:FrmTRF", c.add, c.change, c.remove, c.view);
    Rights r = verify("ana", kApplication, "Kopa2:FrmTRF");
    // Any single flag is enough to be allowed in, view only included.
    EXPECT_NE(r.allowed, 0);
    expectFlags(r, c.add, c.change, c.remove, c.view);
    expectFlags(flagsInGlobals(), c.add, c.change, c.remove, c.view);
    EXPECT_EQ(O_VERIFI("ana", kApplication, "Kopa2:FrmTRF"), r.allowed);
  }
}

TEST_F(RightsTest, RefusesWithAllFlagsClearWhenNothingIsGranted) {
  grant("ana", "Kopa2:BrwTRF", true, true, true, true);
  verify("ana", kApplication, "Kopa2:BrwTRF");  // leaves the flags set
  grant("ana", "Kopa2:FrmTRF", false, false, false, false);

  // Four ways to have no rights: a row with all flags off, no row for the procedure, a user
  // without grants, and an empty user. The first pair meets the flags left set above.
  for (auto [user, procedure] : {std::pair{"ana", "Kopa2:FrmTRF"}, std::pair{"ana", "Kopa2:FrmIPF"},
                                 std::pair{"luis", "Kopa2:BrwTRF"}, std::pair{"", "Kopa2:BrwTRF"}}) {
    Rights r = verify(user, kApplication, procedure);
    EXPECT_EQ(r.allowed, 0) << user << " " << procedure;
    expectFlags(r, false, false, false, false);
    expectFlags(flagsInGlobals(), false, false, false, false);
  }
}

TEST_F(RightsTest, StarGrantsEveryProcedureUnlessTheProcedureHasItsOwnRow) {
  // The procedure's own row wins whole and is not merged with the star. FrmCDJ gets view only and
  // none of the star's add, change or remove; FrmTUJ, with all flags off, is refused although the
  // star would let it in.
  grant("ana", "*", true, true, true, false);
  grant("ana", "Kopa2:FrmCDJ", false, false, false, true);
  grant("ana", "Kopa2:FrmTUJ", false, false, false, false);

  expectFlags(verify("ana", kApplication, "Kopa2:FrmTRF"), true, true, true, false);
  expectFlags(verify("ana", kApplication, "WAQ045"), true, true, true, false);
  expectFlags(verify("ana", kApplication, "Kopa2:FrmCDJ"), false, false, false, true);
  EXPECT_EQ(verify("ana", kApplication, "Kopa2:FrmTUJ").allowed, 0);
}

TEST_F(RightsTest, ProcedureNamesMatchWhateverTheirCase) {
  grant("ana", "Kopa2:FrmTRF", true, false, false, false);
  // Trailing blanks in the procedure name are ignored as well.
  for (const char* asked : {"Kopa2:FrmTRF", "KOPA2:FRMTRF", "kopa2:frmtrf", "Kopa2:FrmTRF  "})
    expectFlags(verify("ana", kApplication, asked), true, false, false, false);
}

TEST_F(RightsTest, GrantingAgainReplacesTheRights) {
  grant("ana", "Kopa2:FrmTRF", true, true, true, true);
  // Flags granted before and now false must go: add, remove and view were on and end up off.
  grant("ana", "Kopa2:FrmTRF", false, true, false, false);
  expectFlags(verify("ana", kApplication, "Kopa2:FrmTRF"), false, true, false, false);
}

TEST_F(RightsTest, GrantRefusesBlankNames) {
  EXPECT_THROW(grant(" ", "Kopa2:FrmTRF", true, true, true, true), SecurityError);
  EXPECT_THROW(grant("ana", "  ", true, true, true, true), SecurityError);
  // Besides blank names, a procedure name of 41 characters is refused, not shortened.
  EXPECT_THROW(grant("ana", std::string(41, 'P'), true, true, true, true), SecurityError);
}

}  // namespace
}  // namespace kopa::waq55
