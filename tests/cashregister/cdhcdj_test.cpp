// Non-working days of a register end to end: the list of the register in the CDJ buffer, the
// form that takes its register from the list, and the calendar button.
#include "register_list_rows.h"

#include <kopa/rt/date.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using kopa2::testing::addPlainRegister;
using kopa2::testing::addRow;
using kopa2::testing::registerInHand;
using kopa2::testing::shownColumn;
using kopa2::testing::Texts;

// Checks the non-working days of one register, from the list to its form and the calendar, against
// the rows of CDH. SetUp stores two registers, and openList() puts one of them in hand before the
// list opens, which is what limits the list and gives the form its register. Dates are typed and
// shown as day.month.year but stored as day numbers. Expected rows therefore go through day(),
// while expected screen texts are written out.
class CDHCDJTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    addPlainRegister("C1", "Caja principal");
    addPlainRegister("C2", "Caja norte");
  }
  // Gives the day number as text, since both addRow() and rows() deal in strings.
  static std::string day(int y, int m, int d) { return std::to_string(dayNumber(y, m, d)); }
  void addDay(const std::string& register_, const std::string& date) {
    addRow("CDH", {{"CDH:CAJA", register_}, {"CDH:FECHA", date}});
  }
  void openList(const std::string& register_) { open("KOPA2:BRWCDHCDJ", 0, registerInHand(register_)); }
  std::vector<Texts> storedDays() { return rows("SELECT CAJA, FECHA FROM CDH ORDER BY CAJA, FECHA"); }
};

TEST_F(CDHCDJTest, TheListShowsTheRegistersOwnDaysEarliestFirst) {
  // December is stored before January, so the order seen below comes from the list; the day of C2
  // must not appear.
  addDay("C1", day(2024, 12, 25));
  addDay("C1", day(2024, 1, 1));
  addDay("C2", day(2024, 5, 1));
  openList("C1");
  EXPECT_EQ(top().title, "Dias No habiles Por Caja");
  EXPECT_EQ(control("?CDJ:DESCRIPCION").text, "Caja principal");
  EXPECT_EQ(shownColumn(control("?BROWSE:1")), (Texts{"01.01.2024", "25.12.2024"}));
  EXPECT_EQ(control("?CDH:CAJA").text, "C1");
  // The list was opened with request 0, not SelectRequest, so there is nothing to select for.
  EXPECT_TRUE(control("?Select").hidden);
}

TEST_F(CDHCDJTest, ARegisterWithoutDaysShowsAnEmptyList) {
  // The table is not empty: a day of the other register shows that the list filters.
  addDay("C2", day(2024, 5, 1));
  openList("C1");
  EXPECT_TRUE(shownColumn(control("?BROWSE:1")).empty());
}

TEST_F(CDHCDJTest, ADayInsertedThroughTheListBelongsToTheListsRegister) {
  openList("C2");
  ui->press("?Insert:2");
  ASSERT_EQ(top().procedure, "Kopa2:FrmCDHCDJ");
  EXPECT_EQ(top().title, "Días NO Hábiles por Caja");
  EXPECT_EQ(control("?CDH:CAJA").text, "C2");
  EXPECT_TRUE(control("?CDH:CAJA").readOnly);
  EXPECT_EQ(control("?CDJ:DESCRIPCION").text, "Caja norte");
  // Day first: 08.12.2024 is 8 December, stored as day(2024, 12, 8), not 12 August.
  ui->type("?CDH:FECHA", "08.12.2024");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwCDHCDJ");
  EXPECT_EQ(shownColumn(control("?BROWSE:1")), (Texts{"08.12.2024"}));
  EXPECT_EQ(storedDays(), (std::vector<Texts>{{"C2", day(2024, 12, 8)}}));
}

TEST_F(CDHCDJTest, ChangingADayMovesItsDateOnly) {
  addDay("C1", day(2024, 1, 1));
  openList("C1");
  ui->press("?Change:2");
  ui->type("?CDH:FECHA", "02.01.2024");
  ui->press("?OK");
  // A single row with the new date proves the day was moved, not copied.
  EXPECT_EQ(storedDays(), (std::vector<Texts>{{"C1", day(2024, 1, 2)}}));
}

TEST_F(CDHCDJTest, ADayTheRegisterAlreadyHasIsRefusedAndTheFormStaysOpen) {
  addDay("C1", day(2024, 1, 1));
  openList("C1");
  ui->press("?Insert:2");
  ui->type("?CDH:FECHA", "01.01.2024");
  // Queued beforehand, because the refusal shows its message during the press on OK.
  ui->answer(ButtonOk);
  ui->press("?OK");
  EXPECT_EQ(top().procedure, "Kopa2:FrmCDHCDJ");
  EXPECT_FALSE(ui->lastMessage().empty());
  // The refused insert left just the row stored at the start.
  EXPECT_EQ(storedDays().size(), 1u);
  ui->press("?Cancel");
}

TEST_F(CDHCDJTest, TheCalendarOpensOnTheTypedDateAndItsAnswerReplacesIt) {
  openList("C1");
  ui->press("?Insert:2");
  ui->type("?CDH:FECHA", "05.03.2024");
  ui->press("?Button4");
  ASSERT_EQ(top().procedure, "O_CALENDAR");
  EXPECT_EQ(control("?Fecha").text, "05.03.2024");
  ui->type("?Fecha", "06.03.2024");
  // Two windows are open, so two presses are needed: this one closes the calendar and hands its
  // date to the form, the next one stores the form.
  ui->press("?OK");
  EXPECT_EQ(control("?CDH:FECHA").text, "06.03.2024");
  ui->press("?OK");
  EXPECT_EQ(storedDays(), (std::vector<Texts>{{"C1", day(2024, 3, 6)}}));
}

TEST_F(CDHCDJTest, ANewDayOpensTheCalendarOnTheEmptyDate) {
  openList("C1");
  ui->press("?Insert:2");
  ui->press("?Button4");
  ASSERT_EQ(top().procedure, "O_CALENDAR");
  EXPECT_EQ(control("?Fecha").text, "");
  // Cancelling the calendar must leave the field empty; the second cancel closes the form itself.
  ui->press("?Cancel");
  EXPECT_EQ(control("?CDH:FECHA").text, "");
  ui->press("?Cancel");
}

TEST_F(CDHCDJTest, ADateTypedOnTheTabPositionsTheListOnTheFirstDayAtOrAfterIt) {
  for (int m : {1, 4, 9}) addDay("C1", day(2024, m, 10));
  openList("C1");
  // The days are 10 January, 10 April and 10 September. 1 March matches none of them, so the list
  // moves on to 10 April.
  ui->type("?CDH:FECHA", "01.03.2024");
  EXPECT_EQ(kopa2::testing::highlighted(control("?BROWSE:1")), "10.04.2024");
}

}  // namespace
