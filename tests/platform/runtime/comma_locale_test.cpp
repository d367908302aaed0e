// Values are read and written with a decimal point whatever the process locale: the desktop
// switches to the user's locale, whose decimal separator may be a comma.
#include <kopa/rt/picture.h>
#include <kopa/rt/value.h>
#include <kopa/testing/user_locale.h>

#include <gtest/gtest.h>

namespace kopa {
namespace {

TEST(CommaLocale, TextsReadAsNumbersKeepTheirFraction) {
  KOPA_UNDER_USER_LOCALE(locale);
  struct Case {
    const char* text;
    double number;
  } cases[] = {{"4012.75", 4012.75}, {"-12.5", -12.5}, {"+0.25", 0.25}, {".5", 0.5}, {"7.", 7}, {"4012,75", 0}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(readNumber(c.text), c.number) << c.text;
    Value real(realField(2));
    real = c.text;
    EXPECT_DOUBLE_EQ(real.real(), c.number) << c.text;
  }
}

TEST(CommaLocale, NumbersWriteWithADecimalPoint) {
  KOPA_UNDER_USER_LOCALE(locale);
  EXPECT_EQ(numberText(4012.75), "4012.75");
  EXPECT_EQ(numberText(-12.5), "-12.5");
  Value text(cstring(21));
  text = 0.125;
  EXPECT_EQ(text.str(), "0.125");
  EXPECT_EQ(formatNumber(1234.5, Picture::parse("@n10.2")), "  1,234.50");
}

TEST(CommaLocale, TypedDecimalsParseWhole) {
  KOPA_UNDER_USER_LOCALE(locale);
  std::string error;
  for (const char* picture : {"@n-13.2", "@n10.2"}) {
    auto parsed = parseInput("4,012.75", Picture::parse(picture), error);
    ASSERT_TRUE(parsed) << picture << ": " << error;
    EXPECT_DOUBLE_EQ(parsed->number, 4012.75) << picture;
  }
  auto negative = parseInput("-12.5", Picture::parse("@n-13.2"), error);
  ASSERT_TRUE(negative) << error;
  EXPECT_DOUBLE_EQ(negative->number, -12.5);
}

}  // namespace
}  // namespace kopa
