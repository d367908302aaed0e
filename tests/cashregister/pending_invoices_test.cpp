// The register invoice's date as its 8-character field may hold it.
#include <pending_invoices.h>

#include <kopa/rt/date.h>

#include <gtest/gtest.h>

namespace {

// Eight digits are read as year, month and day, and five as the day number itself, with blanks on
// either side ignored; 20191345 has month 13 and gives 0, as do empty, slashed and negative texts.
TEST(RegisterInvoiceDayTest, ReadsTheDigitsOfADayNumberOrAWrittenDateAndNothingElse) {
  struct Case {
    std::string stored;
    int64_t day;
  };
  for (const Case& c : {Case{"80001", 80001}, Case{"   80001", 80001}, Case{"80001   ", 80001},
                        Case{"20190315", kopa::dayNumber(2019, 3, 15)}, Case{"20191345", 0}, Case{"", 0},
                        Case{"15/03/19", 0}, Case{"-5", 0}}) {
    SCOPED_TRACE("\"" + c.stored + "\"");
    EXPECT_EQ(kopa2::RegisterInvoiceDay(c.stored), c.day);
  }
}

}  // namespace
