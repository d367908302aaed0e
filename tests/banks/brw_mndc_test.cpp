// The exchange-rate browse end to end: every rate by date or by origin currency, select mode,
// and the rate form opened from it.
#include "mndc_rows.h"

#include <procedure_test.h>

#include <kopa/rt/date.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing::exchange_rates;
using kopa2::testing::shownColumn;

using Texts = std::vector<std::string>;

class BrwMNDCTest : public kopa2::testing::ProcedureTest {
protected:
  // The rates go in as 2, 1 and 3 March, so the order by date is not that of insertion. The last
  // one starts from COP, which makes the order by origin differ from the order by date.
  void SetUp() override {
    ProcedureTest::SetUp();
    addCurrency("COP", "Peso colombiano");
    addCurrency("USD", "Dólar");
    addRate(dayNumber(2024, 3, 2), "USD", "COP", "3900");
    addRate(dayNumber(2024, 3, 1), "USD", "COP", "3800");
    addRate(dayNumber(2024, 3, 3), "COP", "USD", "0.00025");
  }
  Texts dates() { return shownColumn(control("?Browse:1"), 0); }
  Texts origins() { return shownColumn(control("?Browse:1"), 1); }
};

TEST_F(BrwMNDCTest, TheFirstTabListsEveryRateByDateAndTheSecondByOriginCurrency) {
  open("KOPA2:BRWMNDC");
  EXPECT_EQ(top().title, "Tasas de Cambio");
  EXPECT_EQ(dates(), (Texts{"01.03.24", "02.03.24", "03.03.24"}));
  // The rate cell is padded on the left to a fixed width, so the leading blanks are part of the
  // expected text.
  EXPECT_EQ(control("?Browse:1").list->cells(0), (Texts{"01.03.24", "USD", "     3,800.00", "COP"}));
  ui->tab("?CurrentTab", 2);
  EXPECT_EQ(origins(), (Texts{"COP", "USD", "USD"}));
  // Rates of one origin stay in date order: COP with 3 March comes first, then USD with 1 and 2
  // March.
  EXPECT_EQ(dates(), (Texts{"03.03.24", "01.03.24", "02.03.24"}));
}

TEST_F(BrwMNDCTest, TheSelectButtonShowsOnlyInSelectModeAndLeavesTheRate) {
  open("KOPA2:BRWMNDC");
  EXPECT_FALSE(top().visible(control("?Select:2").number()));
  ui->press("?Close");
  ui = std::make_unique<ScriptedDisplay>();
  open("KOPA2:BRWMNDC", SelectRequest);
  // By date, row 3 is the only rate from COP, so the buffer can't hold COP unless this row was the
  // one selected.
  ui->row("?Browse:1", 3);
  ui->press("?Select:2");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  EXPECT_EQ(bufferField("MNDC:ORIGEN"), "COP");
}

TEST_F(BrwMNDCTest, InsertAndChangeGoThroughTheRateFormAndTheListShowsTheResult) {
  open("KOPA2:BRWMNDC");
  ui->press("?Insert:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmMNDC");
  ui->type("?MNDC:FECHA", "04.03.2024");
  ui->type("?MNDC:ORIGEN", "USD");
  ui->type("?MNDC:TASA", "4000");
  ui->type("?MNDC:DESTINO", "COP");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwMNDC");
  EXPECT_EQ(dates(), (Texts{"01.03.24", "02.03.24", "03.03.24", "04.03.24"}));
  // The new rate of 4 March goes to the end, so row 2 is still 2 March with 3900. Rows are counted
  // from one here, but the column read below counts from zero, hence its index 1.
  ui->row("?Browse:1", 2);
  ui->press("?Change:3");
  ASSERT_EQ(top().procedure, "Kopa2:FrmMNDC");
  ui->type("?MNDC:TASA", "3950");
  ui->press("?OK");
  ASSERT_EQ(top().procedure, "Kopa2:BrwMNDC");
  EXPECT_EQ(shownColumn(control("?Browse:1"), 2)[1], "     3,950.00");
}

}  // namespace
