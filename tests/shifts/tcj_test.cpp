// Register shifts end to end: the register's shift window with the cashiers of the highlighted
// shift, its form with the shift lookup, and the register-shift picker.
#include "shift_rows.h"

#include <kopa/cl/browse.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using kopa2::testing::Texts;
using kopa2::testing::timeText;

class TCJTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    kopa2::testing::addRegister("C1", "Caja Uno");
    kopa2::testing::addRegister("C2", "Caja Dos");
    kopa2::testing::addShift("M", "Mañana", timeText(6, 0), timeText(14, 0));
    kopa2::testing::addShift("T", "Tarde", timeText(14, 0), timeText(22, 0));
  }
  void openShiftsOf(const std::string& reg, const std::string& exported = "KOPA2:BRWTCJ", int request = 0) {
    open(exported, request, kopa2::testing::registerInBuffer(reg));
  }
  // The shown columns, without the fields the rows carry.
  std::vector<Texts> shifts() { return kopa2::testing::shownRows(control("?Browse:1"), 5); }
  std::vector<Texts> cashiers() { return kopa2::testing::shownRows(control("?List"), 5); }
};

TEST_F(TCJTest, ANewShiftOfTheRegisterShowsWithItsNameAndTimesAndNoCashiers) {
  openShiftsOf("C1");
  EXPECT_EQ(top().title, "Turnos por Caja");
  EXPECT_EQ(control("?CDJ:DESCRIPCION").text, "Caja Uno");
  EXPECT_TRUE(shifts().empty());
  EXPECT_TRUE(cashiers().empty());
  ui->press("?Insert:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTCJ");
  EXPECT_EQ(top().title, "Registro Turnos por Caja");
  EXPECT_EQ(control("?CDJ:CAJA").text, "C1");
  EXPECT_EQ(control("?TUJ:DESCRIPCION").text, "");
  ui->type("?TCJ:TURNO", "T");
  EXPECT_EQ(top().procedure, "Kopa2:FrmTCJ");
  EXPECT_EQ(control("?TUJ:DESCRIPCION").text, "Tarde");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTCJ");
  // The date-change flag untouched is stored unticked, as it showed.
  EXPECT_EQ(shifts(), (std::vector<Texts>{{"T", "Tarde", "14:00", "22:00", "0"}}));
  EXPECT_EQ(rows("SELECT CAJA, TURNO, IND_CHG_FEC FROM TCJ"), (std::vector<Texts>{{"C1", "T", "0"}}));
  EXPECT_TRUE(cashiers().empty());
}

// A cashier is put on a shift of the register: with no shift in the list there is none to put
// them on, by button or by the list's Insert key.
TEST_F(TCJTest, ARegisterWithoutShiftsOffersNoCashierInsert) {
  openShiftsOf("C1");
  EXPECT_TRUE(shifts().empty());
  EXPECT_TRUE(top().usable(top().number("?Insert:2")));
  EXPECT_FALSE(top().usable(top().number("?Insert")));
  ui->key(BrowseClass::kInsertKey, "?List");
  EXPECT_EQ(top().procedure, "Kopa2:BrwTCJ");
  ui->press("?Insert:2");
  ui->type("?TCJ:TURNO", "T");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTCJ");
  EXPECT_TRUE(top().usable(top().number("?Insert")));
  EXPECT_TRUE(rows("SELECT * FROM UTJ").empty());
}

TEST_F(TCJTest, TheListShowsOnlyTheRegistersShiftsAndBlankForAShiftThatIsGone) {
  kopa2::testing::addRegisterShift("C1", "T", "1");
  kopa2::testing::addRegisterShiftUnchecked("C1", "X");
  kopa2::testing::addRegisterShift("C2", "M");
  openShiftsOf("C1");
  EXPECT_EQ(shifts(), (std::vector<Texts>{{"T", "Tarde", "14:00", "22:00", "1"}, {"X", "", "", "", ""}}));
}

TEST_F(TCJTest, TheCashierListFollowsTheHighlightedShiftOfThisRegister) {
  kopa2::testing::addCashier("ANA", "Ana Ruiz", "E1");
  kopa2::testing::addRegisterShift("C1", "M");
  kopa2::testing::addRegisterShift("C1", "T");
  kopa2::testing::addRegisterShift("C2", "M");
  kopa2::testing::addAssignment("C1", "M", "ANA", "S");
  kopa2::testing::addAssignmentUnchecked("C1", "T", "GONE");
  kopa2::testing::addAssignment("C2", "M", "ANA");
  openShiftsOf("C1");
  EXPECT_EQ(cashiers(), (std::vector<Texts>{{"ANA", "Ana Ruiz", "E1", "S", "A"}}));
  ui->row("?Browse:1", 2);
  // A cashier the cashier table lacks shows without name or employee.
  EXPECT_EQ(cashiers(), (std::vector<Texts>{{"GONE", "", "", "U", "A"}}));
}

TEST_F(TCJTest, AnUnknownShiftOpensTheShiftListAndLeavingItKeepsTheCursorOnTheCode) {
  openShiftsOf("C1");
  ui->press("?Insert:2");
  ui->type("?TCJ:TURNO", "Z");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTUJ");
  EXPECT_TRUE(top().visible(top().number("?Select:2")));
  ui->press("?Close");
  ASSERT_EQ(top().procedure, "Kopa2:FrmTCJ");
  EXPECT_EQ(top().focus(), top().number("?TCJ:TURNO"));
  EXPECT_EQ(control("?TUJ:DESCRIPCION").text, "");
  // On OK the code is looked up again: an unknown code is never stored, a picked one is.
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTUJ");
  ui->row("?Browse:1", 1);
  ui->press("?Select:2");
  ASSERT_EQ(top().procedure, "Kopa2:BrwTCJ");
  EXPECT_EQ(rows("SELECT CAJA, TURNO FROM TCJ"), (std::vector<Texts>{{"C1", "M"}}));
}

TEST_F(TCJTest, ThePickerShowsEachShiftWithItsOwnNameAndLeavesThePickInTheBuffer) {
  kopa2::testing::addRegisterShift("C1", "M");
  kopa2::testing::addRegisterShift("C1", "T");
  openShiftsOf("C1", "KOPA2:BRWTCJCDJ", SelectRequest);
  EXPECT_EQ(top().procedure, "Kopa2:BrwTCJCDJ");
  EXPECT_EQ(shifts(), (std::vector<Texts>{{"M", "Mañana", "06:00", "14:00", ""}, {"T", "Tarde", "14:00", "22:00", ""}}));
  ui->row("?Browse:1", 2);
  ui->press("?Select");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("TCJ:TURNO"), "T");
  EXPECT_EQ(bufferField("TCJ:CAJA"), "C1");
}

}  // namespace
