// The exchange-rate form end to end: a rate written as entered, the currency lookups, the
// origin's description shown through its "..." button only, and the date picker.
#include "mndc_rows.h"

#include <procedure_test.h>

#include <kopa/cl/file_manager.h>
#include <kopa/rt/date.h>

#include <gtest/gtest.h>

namespace {

using namespace kopa;
using namespace kopa2::testing::exchange_rates;

using Texts = std::vector<std::string>;

// Sorted by code the currencies are COP, EUR and USD, so row 1 of the currency list is COP and row
// 3 is USD wherever a test picks by number.
class FrmMNDCTest : public kopa2::testing::ProcedureTest {
protected:
  void SetUp() override {
    ProcedureTest::SetUp();
    addCurrency("COP", "Peso colombiano");
    addCurrency("EUR", "Euro");
    addCurrency("USD", "Dólar");
  }
  void openNew() { open("KOPA2:FRMMNDC", InsertRequest); }
  void openStored() {
    addRate(dayNumber(2024, 3, 5), "USD", "COP", "3950.25");
    // The function puts the stored rate in the MNDC buffer by the three parts of its key: day,
    // origin and destination. The form then opens on that record.
    open("KOPA2:FRMMNDC", ChangeRequest, [] {
      buffer("MNDC").clear();
      field("MNDC:FECHA") = dayNumber(2024, 3, 5);
      field("MNDC:ORIGEN") = "USD";
      field("MNDC:DESTINO") = "COP";
      // A result of 0 means that the row was found. A failed ASSERT leaves only this function, not
      // the test that opened the form.
      ASSERT_EQ(Access("MNDC").Fetch("MNDC:MNDCLLAVE"), 0);
    });
  }
  std::string originDescription() { return control("?LOC:MONEDAOR").text; }
};

TEST_F(FrmMNDCTest, ARateIsWrittenAsEnteredAlsoBetweenACurrencyAndItself) {
  openNew();
  EXPECT_EQ(top().title, "Registro de Tasas de Cambio");
  ui->type("?MNDC:FECHA", "05.03.2024");
  ui->type("?MNDC:ORIGEN", "EUR");
  // The form accepts a negative rate, and below it accepts the same currency on both sides.
  ui->type("?MNDC:TASA", "-1.5");
  ui->type("?MNDC:DESTINO", "EUR");
  EXPECT_EQ(top().procedure, "Kopa2:FrmMNDC");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(response(), CompletedResponse);
  auto r = rows("SELECT FECHA, ORIGEN, DESTINO, TASA FROM MNDC");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(Texts(r[0].begin(), r[0].begin() + 3), (Texts{std::to_string(dayNumber(2024, 3, 5)), "EUR", "EUR"}));
  // The rate is compared as a number, so the way its decimals are written in the column does not
  // matter.
  EXPECT_DOUBLE_EQ(readNumber(r[0][3]), -1.5);
}

TEST_F(FrmMNDCTest, AnUnknownCurrencyOpensTheCurrencyListAndTakesItsPickOrKeepsTheCode) {
  for (const char* entry : {"?MNDC:ORIGEN", "?MNDC:DESTINO"}) {
    SCOPED_TRACE(entry);
    ui = std::make_unique<ScriptedDisplay>();
    openNew();
    ui->type(entry, "XXX");
    ASSERT_EQ(top().procedure, "Kopa1:BrwMND");
    ui->press("?Close");
    EXPECT_EQ(control(entry).text, "XXX");
    EXPECT_EQ(top().focus(), control(entry).number());
    // A second unknown code opens the list again, so leaving it once does not switch the lookup
    // off.
    ui->type(entry, "YYY");
    ASSERT_EQ(top().procedure, "Kopa1:BrwMND");
    ui->row("?Browse:1", 3);
    ui->press("?Select");
    EXPECT_EQ(control(entry).text, "USD");
    ui->press("?Cancel");
  }
}

TEST_F(FrmMNDCTest, AStoredRateOpensWithoutTheOriginsDescriptionUntilItsButtonIsUsed) {
  openStored();
  EXPECT_EQ(control("?MNDC:TASA").text, "3,950.25");
  EXPECT_EQ(originDescription(), "");
  // EUR is a known code, so no list opens, and the description stays blank because typing alone
  // does not fetch it.
  ui->type("?MNDC:ORIGEN", "EUR");
  EXPECT_EQ(originDescription(), "");
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "Kopa1:BrwMND");
  ui->row("?Browse:1", 1);
  ui->press("?Select");
  EXPECT_EQ(control("?MNDC:ORIGEN").text, "COP");
  EXPECT_EQ(originDescription(), "Peso colombiano");
  ui->press("?Cancel");
}

TEST_F(FrmMNDCTest, TheOriginsListLeftWithoutAPickDescribesTheOriginNotTheRowLastHighlighted) {
  openNew();
  ui->type("?MNDC:ORIGEN", "EUR");
  ui->press("?CallLookup");
  ASSERT_EQ(top().procedure, "Kopa1:BrwMND");
  ui->row("?Browse:1", 3);  // USD highlighted, then left
  ui->press("?Close");
  EXPECT_EQ(control("?MNDC:ORIGEN").text, "EUR");
  // The description is that of the code in the entry, EUR, although the list was left with USD
  // highlighted.
  EXPECT_EQ(originDescription(), "Euro");
  ui->press("?Cancel");
}

TEST_F(FrmMNDCTest, TheCalendarStoresTheDatePicked) {
  openStored();
  ui->press("?Button6");
  ASSERT_EQ(top().procedure, "O_CALENDAR");
  // The calendar opens on the date already in the form, 5 March.
  EXPECT_EQ(control("?Fecha").text, "05.03.2024");
  ui->type("?Fecha", "06.03.2024");
  // This OK closes only the calendar. The second one saves the form, and the date is stored as a
  // day number.
  ui->press("?OK");
  EXPECT_EQ(control("?MNDC:FECHA").text, "06.03.2024");
  ui->press("?OK");
  ASSERT_TRUE(closed());
  EXPECT_EQ(rows("SELECT FECHA FROM MNDC"), (std::vector<Texts>{{std::to_string(dayNumber(2024, 3, 6))}}));
}

}  // namespace
