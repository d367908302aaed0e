/*
 * Checks the answers stored per group, procedure and control, and the switch per procedure that
 * says whether they apply. The tests write with setControlAnswer and setControlRights, then read
 * the switch back through LEERSPR and the answers through LEERSCC. Switch and answers are separate
 * state: storing an answer turns the switch on, but turning it off removes no answer.
 */
#include <kopa/testing/test_database.h>
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace kopa::waq55 {
namespace {

class ControlRightsTest : public kopa::testing::DatabaseTest {};

TEST_F(ControlRightsTest, RulesAreOffUntilAnAnswerIsStored) {
  EXPECT_EQ(LEERSPR(kApplication, "Kopa2:FrmTRF"), "0");
  setControlAnswer("CAJ", "Kopa2:FrmTRF", "?OK", "1D");
  EXPECT_EQ(LEERSPR(kApplication, "Kopa2:FrmTRF"), "1");
  EXPECT_EQ(LEERSPR(kApplication, "KOPA2:FRMTRF"), "1");
  // The switch belongs to one procedure, so an answer for FrmTRF leaves BrwTRF off.
  EXPECT_EQ(LEERSPR(kApplication, "Kopa2:BrwTRF"), "0");
}

TEST_F(ControlRightsTest, RulesCanBeSwitchedOffAndOnAgain) {
  setControlAnswer("CAJ", "Kopa2:FrmTRF", "?OK", "1D");
  setControlRights("Kopa2:FrmTRF", false);
  EXPECT_EQ(LEERSPR(kApplication, "Kopa2:FrmTRF"), "0");
  EXPECT_EQ(LEERSCC(kApplication, "Kopa2:FrmTRF", "?OK", "CAJ"), "1D");  // answers are kept
  setControlRights("Kopa2:FrmTRF", true);
  EXPECT_EQ(LEERSPR(kApplication, "Kopa2:FrmTRF"), "1");
}

TEST_F(ControlRightsTest, AnswersAreTwoCharactersPerGroupProcedureAndControl) {
  setControlAnswer("CAJ", "Kopa2:FrmTRF", "?OK", "1D");
  setControlAnswer("CAJ", "Kopa2:FrmTRF", "?TRF:PLAZO", "1");
  setControlAnswer("ADM", "Kopa2:FrmTRF", "?OK", "2X");
  setControlAnswer("CAJ", "Kopa2:FrmCDJ", "?OK", "1d");

  struct Case { const char* group; const char* procedure; const char* control; const char* answer; };
  // A missing answer reads as two blanks, not as an empty string, so callers can count on two
  // characters. Group padding and procedure case are ignored, while the control name must match
  // exactly.
  const Case cases[] = {
      {"CAJ", "Kopa2:FrmTRF", "?OK", "1D"},
      {"CAJ ", "kopa2:frmtrf", "?OK", "1D"},         // group padded, procedure in other case
      {"CAJ", "Kopa2:FrmTRF", "?TRF:PLAZO", "1 "},   // second character blank
      {"ADM", "Kopa2:FrmTRF", "?OK", "2X"},
      {"CAJ", "Kopa2:FrmCDJ", "?OK", "1d"},          // stored as given
      {"CAJ", "Kopa2:FrmTRF", "?Cancel", "  "},      // no answer
      {"CAJ", "Kopa2:FrmTRF", "?ok", "  "},          // control names are exact
      {"VEN", "Kopa2:FrmTRF", "?OK", "  "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LEERSCC(kApplication, c.procedure, c.control, c.group), c.answer)
        << c.group << " " << c.procedure << " " << c.control;
}

TEST_F(ControlRightsTest, StoringAnAnswerAgainReplacesIt) {
  setControlAnswer("CAJ", "Kopa2:FrmTRF", "?OK", "1D");
  // The whole answer is replaced: the D of the earlier 1D must not survive behind the new 2.
  setControlAnswer("CAJ", "Kopa2:FrmTRF", "?OK", "2");
  EXPECT_EQ(LEERSCC(kApplication, "Kopa2:FrmTRF", "?OK", "CAJ"), "2 ");
}

TEST_F(ControlRightsTest, RefusesAnswersItCannotHold) {
  EXPECT_THROW(setControlAnswer("CAJ", "Kopa2:FrmTRF", "?OK", "1DX"), SecurityError);
  EXPECT_THROW(setControlAnswer("CAJ", "Kopa2:FrmTRF", "", "1D"), SecurityError);
  EXPECT_THROW(setControlAnswer("CAJ", "", "?OK", "1D"), SecurityError);
  // A refused call must leave no trace, so the rules stay off as well.
  EXPECT_EQ(LEERSPR(kApplication, "Kopa2:FrmTRF"), "0");
}

}  // namespace
}  // namespace kopa::waq55
