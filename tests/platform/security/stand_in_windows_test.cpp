/*
 * Calls O_TRAERTF, WAQ045 and O_CALENDAR and checks what they answer and what they leave on
 * record. The record outlives a single test, so the fixture empties it before each one; otherwise
 * the counts would depend on the order of the tests.
 */
#include <kopa/waq55.h>

#include <gtest/gtest.h>

namespace kopa::waq55 {
namespace {

class StandInWindowsTest : public ::testing::Test {
protected:
  void SetUp() override { clearRecordedCalls(); }
};

TEST_F(StandInWindowsTest, TraertfRemembersEveryCallAndAnswersZero) {
  EXPECT_EQ(O_TRAERTF("Kopa2_FrmTRF", "KOPA2", "KOPA2", "Kopa2:FrmTRF"), 0);
  EXPECT_EQ(O_TRAERTF("Kopa2_BrwTRF", "KOPA2", "KOPA2", "Kopa2:BrwTRF"), 0);

  auto calls = traertfCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].workText, "Kopa2_FrmTRF");
  EXPECT_EQ(calls[0].application, "KOPA2");
  EXPECT_EQ(calls[0].module, "KOPA2");
  EXPECT_EQ(calls[0].procedure, "Kopa2:FrmTRF");
  EXPECT_EQ(calls[1].procedure, "Kopa2:BrwTRF");
}

TEST_F(StandInWindowsTest, RightsDefinitionKeepsTheQueuesItWasLastGiven) {
  EXPECT_FALSE(lastWaq045().has_value());
  std::vector<ControlName> controls = {{"?OK"}, {"?TRF:PLAZO"}};
  std::vector<FieldName> fields;
  WAQ045(controls, fields);
  // One control follows a call that passed two, so a count of 1 shows that the new queues replace
  // the old ones; appending would give 3.
  controls = {{"?Close"}};
  WAQ045(controls, fields);

  auto last = lastWaq045();
  ASSERT_TRUE(last.has_value());
  ASSERT_EQ(last->controls.size(), 1u);
  EXPECT_EQ(last->controls[0].NOMBRECONTROL, "?Close");
  EXPECT_TRUE(last->fields.empty());
}

TEST_F(StandInWindowsTest, CalendarAnswersItsSeed) {
  for (int64_t day : {0, 1, 80000}) EXPECT_EQ(O_CALENDAR(day), day);
}

}  // namespace
}  // namespace kopa::waq55
