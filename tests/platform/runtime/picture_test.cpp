/*
 * Checks both directions of a picture, the short format string such as "@n10.2" that rules how a
 * value is shown and typed. Picture::parse turns the string into its parts, formatValue writes a
 * value through them, and parseInput reads typed text back or refuses it with a message. Tables of
 * cases drive most tests, one group per direction, and the last group chains the two to prove that
 * shown text reads back as the same value. Dates travel as day numbers and times as hundredths of
 * a second, with zero meaning blank in both.
 */
#include <kopa/rt/date.h>
#include <kopa/rt/picture.h>

#include <gtest/gtest.h>

#include <string>

namespace kopa {
namespace {

using Kind = Picture::Kind;

// One picture and the parts expected from it. Rows for other kinds still fill in format and
// separator, but those values are not compared.
struct ParseCase {
  std::string picture;
  Kind kind;
  int width, decimals;
  bool negative, zeroPad, grouped;
  int format;
  char separator;
};

class PictureParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(PictureParse, ReadsEveryPartOfThePicture) {
  const ParseCase& c = GetParam();
  Picture p = Picture::parse(c.picture);
  EXPECT_EQ(p.kind, c.kind);
  EXPECT_EQ(p.width, c.width);
  EXPECT_EQ(p.decimals, c.decimals);
  EXPECT_EQ(p.negative, c.negative);
  EXPECT_EQ(p.zeroPad, c.zeroPad);
  EXPECT_EQ(p.grouped, c.grouped);
  // The format number is checked for dates and times, and the separator for dates alone, so the 0
  // and '.' in number and text rows are fillers.
  if (c.kind == Kind::Date || c.kind == Kind::Time) {
    EXPECT_EQ(p.format, c.format);
  }
  if (c.kind == Kind::Date) {
    EXPECT_EQ(p.separator, c.separator);
  }
}

// The letter's case does not matter. A minus before the width allows negatives, and a leading zero
// turns on zero padding and turns off grouping: "@n012" is width 12, padded, without commas. A
// date's width follows from its format, 10 for format 6 with a four-digit year and 8 for format 5
// with two digits. A trailing point picks '.' as separator; without it the separator is '/'.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureParse,
    ::testing::Values(ParseCase{"", Kind::None, 0, 0, false, false, true, 0, '.'},
                      ParseCase{"@s20", Kind::Text, 20, 0, false, false, true, 0, '.'},
                      ParseCase{"@S3", Kind::Text, 3, 0, false, false, true, 0, '.'},
                      ParseCase{"@n5", Kind::Number, 5, 0, false, false, true, 0, '.'},
                      ParseCase{"@n10.2", Kind::Number, 10, 2, false, false, true, 0, '.'},
                      ParseCase{"@N15.5", Kind::Number, 15, 5, false, false, true, 0, '.'},
                      ParseCase{"@n-13", Kind::Number, 13, 0, true, false, true, 0, '.'},
                      ParseCase{"@n-18.2", Kind::Number, 18, 2, true, false, true, 0, '.'},
                      ParseCase{"@n012", Kind::Number, 12, 0, false, true, false, 0, '.'},
                      ParseCase{"@n01", Kind::Number, 1, 0, false, true, false, 0, '.'},
                      ParseCase{"@n12", Kind::Number, 12, 0, false, false, true, 0, '.'},
                      ParseCase{"@d6.", Kind::Date, 10, 0, false, false, true, 6, '.'},
                      ParseCase{"@D6.", Kind::Date, 10, 0, false, false, true, 6, '.'},
                      ParseCase{"@d5.", Kind::Date, 8, 0, false, false, true, 5, '.'},
                      ParseCase{"@D5.", Kind::Date, 8, 0, false, false, true, 5, '.'},
                      ParseCase{"@d6", Kind::Date, 10, 0, false, false, true, 6, '/'},
                      ParseCase{"@T1", Kind::Time, 5, 0, false, false, true, 1, '.'}));

struct NumberShown {
  std::string picture;
  double value;
  std::string shown;
};

class NumberFormat : public ::testing::TestWithParam<NumberShown> {};

// Compares the whole string, leading spaces included, so a case fails on wrong alignment as well
// as on wrong digits.
TEST_P(NumberFormat, RightAlignsInTheWidth) {
  const NumberShown& c = GetParam();
  Value v(realField(6));
  v = c.value;
  EXPECT_EQ(formatValue(v, c.picture), c.shown);
}

// The sign, commas and point all count towards the width. With "@n10.2", 999999.99 fills it
// exactly as "999,999.99"; 1000000 would need 12 characters with commas, so it drops them and
// shows "1000000.00"; 10000000 needs 11 even without them and becomes ten '#'. A value that rounds
// to zero loses its minus: -0.001 shows as "0.00". Zero padding goes after the sign, so -42 in
// "@n012" is "-00000000042".
INSTANTIATE_TEST_SUITE_P(
    Pictures, NumberFormat,
    ::testing::Values(NumberShown{"@n5", 42, "   42"}, NumberShown{"@n2", 99, "99"}, NumberShown{"@n3", 0, "  0"},
                      NumberShown{"@n10.2", 1234.5, "  1,234.50"}, NumberShown{"@n10.2", 0, "      0.00"},
                      NumberShown{"@n10.2", 999999.99, "999,999.99"}, NumberShown{"@n10.2", 2.675, "      2.68"},
                      NumberShown{"@n10.2", 0.125, "      0.13"}, NumberShown{"@N15.5", 3.14159, "        3.14159"},
                      NumberShown{"@N13.4", 0.5, "       0.5000"}, NumberShown{"@n18.6", 1234567.1234565,
                                                                             "  1,234,567.123457"},
                      NumberShown{"@n-13.2", -1234567.891, "-1,234,567.89"}, NumberShown{"@n-13", -42, "          -42"},
                      NumberShown{"@n-7", 42, "     42"}, NumberShown{"@n-10.2", -0.001, "      0.00"},
                      // An unsigned picture still shows the minus of a negative value.
                      NumberShown{"@n5", -42, "  -42"}, NumberShown{"@n012", 42, "000000000042"},
                      NumberShown{"@n012", 1234567, "000001234567"}, NumberShown{"@n012", -42, "-00000000042"},
                      NumberShown{"@n01", 7, "7"}, NumberShown{"@n12", 1000000, "   1,000,000"},
                      NumberShown{"@n12", 999999999, " 999,999,999"}, NumberShown{"@n12", 0, "           0"},
                      NumberShown{"@n12", 1234.6, "       1,235"},
                      // A half as typed rounds up though the value is held a hair below it (1.005
                      // as 1.00499999999999989...); a value truly below the half does not.
                      NumberShown{"@n10.2", 1.005, "      1.01"}, NumberShown{"@n10.2", 0.285, "      0.29"},
                      NumberShown{"@n10.2", 8.325, "      8.33"}, NumberShown{"@n-10.2", -1.005, "     -1.01"},
                      NumberShown{"@n10.2", 1.0049999, "      1.00"}, NumberShown{"@n10.2", 1.00499999999, "      1.00"},
                      // What does not fit shows as '#' across the width.
                      NumberShown{"@n3", 1000, "###"}, NumberShown{"@n2", 100, "##"}, NumberShown{"@n01", 10, "#"},
                      NumberShown{"@n12", 1000000000000, "############"},
                      NumberShown{"@n10.2", 10000000, "##########"}, NumberShown{"@n-7", -1234567, "#######"},
                      // Commas give way before the number does.
                      NumberShown{"@n5", 99999, "99999"}, NumberShown{"@n12", 1000000000, "  1000000000"},
                      NumberShown{"@n10.2", 1000000, "1000000.00"}, NumberShown{"@n-7", -123456, "-123456"}));

// A text field under a number picture is read as a number first, so its digits gain commas and
// alignment. Text that is not a number shows as zero instead of failing.
TEST(NumberFormat, ReadsTextFieldsAsNumbers) {
  Value dato(cstring(31));
  dato = "1000000";
  EXPECT_EQ(formatValue(dato, "@n12"), "   1,000,000");
  dato = "abc";
  EXPECT_EQ(formatValue(dato, "@n10.2"), "      0.00");
}

struct DateShown {
  std::string picture;
  int year, month, day;
  std::string shown;
};

class DateFormat : public ::testing::TestWithParam<DateShown> {};

// Runs each date twice, from a date field and from a text field, and expects the same result from
// both.
TEST_P(DateFormat, ShowsDayMonthYear) {
  const DateShown& c = GetParam();
  Value v(dateField());
  v = dayNumber(c.year, c.month, c.day);
  EXPECT_EQ(formatValue(v, c.picture), c.shown);
  // Text fields hold dates as day numbers in decimal digits.
  Value text(cstring(21));
  text = v;
  EXPECT_EQ(formatValue(text, c.picture), c.shown);
}

// Covers a leap day in a century year divisible by 400, the first day of 1801, and the two-digit
// year of format 5, where 1999 shows as "99" and 2005 as "05".
INSTANTIATE_TEST_SUITE_P(Pictures, DateFormat,
                         ::testing::Values(DateShown{"@d6.", 2026, 12, 27, "27.12.2026"},
                                           DateShown{"@D6.", 2000, 2, 29, "29.02.2000"},
                                           DateShown{"@d6.", 1801, 1, 1, "01.01.1801"},
                                           DateShown{"@d5.", 1999, 1, 5, "05.01.99"},
                                           DateShown{"@D5.", 2005, 11, 30, "30.11.05"},
                                           DateShown{"@d6", 2026, 3, 9, "09/03/2026"}));

// Newly made values are zero or empty, which stands for no date or no time. Midnight is not blank:
// it is stored as 1, so it still shows as "00:00".
TEST(DateAndTimeFormat, ZeroShowsBlank) {
  Value date(dateField()), time(timeField()), text(cstring(21));
  EXPECT_EQ(formatValue(date, "@d6."), "");
  EXPECT_EQ(formatValue(date, "@D5."), "");
  EXPECT_EQ(formatValue(time, "@T1"), "");
  EXPECT_EQ(formatValue(text, "@D6."), "");
}

// A value outside the valid range fills the picture's width with '#': ten for "@d6.", five for
// "@T1". The time used is one hundredth past 23:59:59.99, the last valid moment of a day.
TEST(DateAndTimeFormat, ImpossibleValuesShowHashes) {
  EXPECT_EQ(formatDate(-5, Picture::parse("@d6.")), "##########");
  EXPECT_EQ(formatTime(timeOfDay(23, 59, 59, 99) + 1, Picture::parse("@T1")), "#####");
}

TEST(TimeFormat, ShowsHoursAndMinutes) {
  struct Case {
    int64_t time;
    const char* shown;
  };
  const Picture p = Picture::parse("@T1");
  // Seconds are dropped, not rounded: 13:30:59 shows as "13:30", and the last hundredth of the day
  // stays at "23:59" instead of reaching 24:00.
  for (Case c : {Case{timeOfDay(9, 5), "09:05"}, Case{timeOfDay(0, 0), "00:00"}, Case{timeOfDay(13, 30, 59), "13:30"},
                 Case{timeOfDay(23, 59, 59, 99), "23:59"}}) {
    Value v(timeField());
    v = c.time;
    EXPECT_EQ(formatValue(v, p), c.shown) << c.time;
  }
}

// The width counts characters, not bytes: "ñáéí" takes eight bytes in UTF-8, and "@s3" keeps its
// first three letters whole. Shorter text is not padded, and an empty picture does not cut.
TEST(TextFormat, CutsToTheWidthInCharacters) {
  struct Case {
    std::string picture, text, shown;
  };
  for (const Case& c : {Case{"@s5", "ABCDEFG", "ABCDE"}, Case{"@s3", "ñáéí", "ñáé"}, Case{"@s10", "AB", "AB"},
                        Case{"", "Texto libre", "Texto libre"}}) {
    Value v(cstring(31));
    v = c.text;
    EXPECT_EQ(formatValue(v, c.picture), c.shown) << c.picture << " " << c.text;
  }
  // A number shown through a text picture or an empty one comes out as plain digits, with no
  // alignment or commas.
  Value whole(longField());
  whole = 42;
  EXPECT_EQ(formatValue(whole, ""), "42");
  EXPECT_EQ(formatValue(whole, "@s10"), "42");
}

// One typed text and its expected outcome. The number is a plain value, a day number or a time,
// depending on the picture; in refused rows it is a filler.
struct InputCase {
  std::string picture;
  std::string typed;
  double number;      // when accepted
  std::string error;  // empty when accepted
};

class NumberDateTimeInput : public ::testing::TestWithParam<InputCase> {};

TEST_P(NumberDateTimeInput, AcceptsOrRefusesWithAMessage) {
  const InputCase& c = GetParam();
  std::string error;
  auto parsed = parseInput(c.typed, Picture::parse(c.picture), error);
  if (!c.error.empty()) {
    EXPECT_FALSE(parsed.has_value());
    EXPECT_EQ(error, c.error);
    // A refused input has no parsed value to look at, so the case ends here.
    return;
  }
  ASSERT_TRUE(parsed.has_value()) << error;
  EXPECT_FALSE(parsed->isText);
  EXPECT_DOUBLE_EQ(parsed->number, c.number);
}

const std::string kNotNumeric = "El valor debe ser numérico";
// Given when a comma does not sit where a thousands separator belongs, as in "1,5" or "12,34,567".
// A stray letter takes precedence: "12,x" is reported as not numeric.
const std::string kDecimalComma = "Use el punto como separador decimal, por ejemplo 4012.75";

// Blank reads as zero, and a space after the minus is accepted. Limits apply to the number, not to
// the characters typed: "12.50" passes "@n5.1" because its last zero adds no decimal, and
// "1,000,000,000" passes "@n12" although it is 13 characters long, since its ten digits fit
// without commas.
INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberDateTimeInput,
    ::testing::Values(InputCase{"@n5", "42", 42, ""}, InputCase{"@n5", " 42 ", 42, ""}, InputCase{"@n5", "", 0, ""},
                      InputCase{"@n5", "   ", 0, ""}, InputCase{"@n5", "+42", 42, ""}, InputCase{"@n5", "12.", 12, ""},
                      InputCase{"@n5", "99999", 99999, ""}, InputCase{"@n-7", "-42", -42, ""},
                      InputCase{"@n-7", "- 42", -42, ""}, InputCase{"@n10.2", "1,234.5", 1234.5, ""},
                      InputCase{"@n10.2", ".5", 0.5, ""}, InputCase{"@n10.2", "999,999.99", 999999.99, ""},
                      InputCase{"@n5.1", "12.50", 12.5, ""}, InputCase{"@n012", "42", 42, ""},
                      InputCase{"@n012", "000000000042", 42, ""}, InputCase{"@n12", "1,000,000", 1000000, ""},
                      InputCase{"@n12", "999999999", 999999999, ""}, InputCase{"@N15.5", "3.14159", 3.14159, ""},
                      InputCase{"@n5", "-42", 0, "El valor no puede ser negativo"},
                      InputCase{"@n10.2", "1234.567", 0, "El valor no puede tener más de 2 decimales"},
                      InputCase{"@n5", "4.2", 0, "El valor no admite decimales"},
                      InputCase{"@n5", "123456", 0, "El valor no cabe en 5 caracteres"},
                      InputCase{"@n10.2", "10000000", 0, "El valor no cabe en 10 caracteres"},
                      InputCase{"@n12", "1000000000000", 0, "El valor no cabe en 12 caracteres"},
                      InputCase{"@n12", "1,000,000,000", 1000000000, ""},
                      InputCase{"@n-7", "-1234567", 0, "El valor no cabe en 7 caracteres"},
                      InputCase{"@n5", "abc", 0, kNotNumeric}, InputCase{"@n5", "12a", 0, kNotNumeric},
                      InputCase{"@n5", "1.2.3", 0, kNotNumeric}, InputCase{"@n-7", "-", 0, kNotNumeric},
                      InputCase{"@n5", ".", 0, kNotNumeric}, InputCase{"@n5", "4-2", 0, kNotNumeric},
                      // A decimal comma is refused, not read as thousands, saying how to type the number.
                      InputCase{"@n10.2", "1,5", 0, kDecimalComma}, InputCase{"@n10.2", "4012,75", 0, kDecimalComma},
                      InputCase{"@n10.2", "1500,50", 0, kDecimalComma}, InputCase{"@n-13.2", "-2,5", 0, kDecimalComma},
                      InputCase{"@n10.2", "12,34,567", 0, kDecimalComma}, InputCase{"@n10.2", ",123", 0, kDecimalComma},
                      InputCase{"@n10.2", "1.234,5", 0, kDecimalComma}, InputCase{"@n10.2", "12,x", 0, kNotNumeric}));

// Day 4 is 1 January 1801, and years before 1801 are refused. Two-digit years up to 49 fall in the
// 2000s and from 50 in the 1900s. '.', '/' and '-' all work whatever the picture's separator, but
// not mixed. Without separators the text must have six or eight digits, so "2712202" is refused.
INSTANTIATE_TEST_SUITE_P(
    Dates, NumberDateTimeInput,
    ::testing::Values(
        InputCase{"@d6.", "27.12.2026", 82544, ""}, InputCase{"@d6.", "27/12/2026", 82544, ""},
        InputCase{"@d6.", "27-12-2026", 82544, ""}, InputCase{"@D5.", " 27.12.26 ", 82544, ""},
        InputCase{"@d6.", "27122026", 82544, ""}, InputCase{"@d6.", "271226", 82544, ""},
        InputCase{"@d6.", "1.1.1801", 4, ""}, InputCase{"@d6.", "29.2.2000", 72746, ""},
        InputCase{"@d6.", "5.1.49", static_cast<double>(dayNumber(2049, 1, 5)), ""},
        InputCase{"@d6.", "5.1.50", static_cast<double>(dayNumber(1950, 1, 5)), ""},
        InputCase{"@d6.", "1.1.00", static_cast<double>(dayNumber(2000, 1, 1)), ""},
        InputCase{"@d6.", "31.12.99", static_cast<double>(dayNumber(1999, 12, 31)), ""},
        InputCase{"@d6.", "", 0, ""}, InputCase{"@D6.", "   ", 0, ""},
        InputCase{"@d6.", "29.02.1900", 0, "Fecha no válida"}, InputCase{"@d6.", "29.02.2026", 0, "Fecha no válida"},
        InputCase{"@d6.", "31.04.2026", 0, "Fecha no válida"}, InputCase{"@d6.", "32.01.2026", 0, "Fecha no válida"},
        InputCase{"@d6.", "27.13.2026", 0, "Fecha no válida"}, InputCase{"@d6.", "0.1.2026", 0, "Fecha no válida"},
        InputCase{"@d6.", "1.1.1800", 0, "Fecha no válida"}, InputCase{"@d6.", "1.1.202", 0, "Fecha no válida"},
        InputCase{"@d6.", "27.12/2026", 0, "Fecha no válida"}, InputCase{"@d6.", "27.12", 0, "Fecha no válida"},
        InputCase{"@d6.", "1.1.1.2026", 0, "Fecha no válida"}, InputCase{"@d6.", "hoy", 0, "Fecha no válida"},
        InputCase{"@d6.", "123.1.2026", 0, "Fecha no válida"}, InputCase{"@d6.", "2712202", 0, "Fecha no válida"}));

// A time is hundredths of a second since midnight plus one: 9:05 is 32700 seconds, so 3270000 + 1
// = 3270001, and 0:00 is 1, distinct from the 0 of a blank entry. The hour may have one digit but
// minutes need two, and typed seconds are refused.
INSTANTIATE_TEST_SUITE_P(
    Times, NumberDateTimeInput,
    ::testing::Values(InputCase{"@T1", "9:05", 3270001, ""}, InputCase{"@T1", "09:05", 3270001, ""},
                      InputCase{"@T1", "0905", 3270001, ""}, InputCase{"@T1", "905", 3270001, ""},
                      InputCase{"@T1", "23:59", 8634001, ""}, InputCase{"@T1", "0:00", 1, ""},
                      InputCase{"@T1", "", 0, ""}, InputCase{"@T1", "24:00", 0, "Hora no válida"},
                      InputCase{"@T1", "12:60", 0, "Hora no válida"}, InputCase{"@T1", "12:5", 0, "Hora no válida"},
                      InputCase{"@T1", "ab:cd", 0, "Hora no válida"}, InputCase{"@T1", "12", 0, "Hora no válida"},
                      InputCase{"@T1", "12:30:00", 0, "Hora no válida"}, InputCase{"@T1", ":30", 0, "Hora no válida"},
                      InputCase{"@T1", "-1:30", 0, "Hora no válida"}));

// Typed text that is too long is refused, whereas formatting cuts it. Length is again in
// characters, so "ñáé" fits "@S3", and the zero width of an empty picture means no limit.
TEST(TextInput, RefusesMoreCharactersThanTheWidth) {
  struct Case {
    std::string picture, typed;
    bool accepted;
  };
  for (const Case& c : {Case{"@s5", "ABCDE", true}, Case{"@s5", "ABCDEF", false}, Case{"@S3", "ñáé", true},
                        Case{"@s3", "ñáéí", false}, Case{"@s5", "", true}, Case{"", "sin límite de ancho", true}}) {
    std::string error;
    auto parsed = parseInput(c.typed, Picture::parse(c.picture), error);
    EXPECT_EQ(parsed.has_value(), c.accepted) << c.picture << " " << c.typed;
    if (!parsed) {
      EXPECT_EQ(error, "El valor no puede tener más de " + std::to_string(Picture::parse(c.picture).width) +
                           " caracteres");
      // Skips the checks below, which would read a result that does not exist.
      continue;
    }
    EXPECT_TRUE(parsed->isText);
    EXPECT_EQ(parsed->text, c.typed);
  }
}

// A picture and a value it can show without loss; a value with more decimals than the picture, or
// a time with seconds, could not come back equal.
struct RoundTrip {
  std::string picture;
  double value;
};

class ShownThenTyped : public ::testing::TestWithParam<RoundTrip> {};

// What a picture shows must read back as the same value when typed again.
TEST_P(ShownThenTyped, ReadsBackTheSameValue) {
  const RoundTrip& c = GetParam();
  const Picture p = Picture::parse(c.picture);
  Value v(realField(6));
  v = c.value;
  std::string shown = formatValue(v, p);
  std::string error;
  auto parsed = parseInput(shown, p, error);
  // Puts the shown text in the failure message, since a refusal here means the formatter wrote
  // something the parser rejects.
  ASSERT_TRUE(parsed.has_value()) << shown << ": " << error;
  EXPECT_DOUBLE_EQ(parsed->number, c.value) << shown;
}

// Includes the forms most likely to break the loop: 1000000 in "@n10.2", shown without commas; a
// padded negative; two-digit years on both sides of the century split, where "27.12.26" must
// return to 2026 and "31.12.99" to 1999; and zero dates and times, which show as blank and read
// back as 0.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ShownThenTyped,
    ::testing::Values(RoundTrip{"@n5", 42}, RoundTrip{"@n10.2", 1234.5}, RoundTrip{"@n10.2", 999999.99},
                      RoundTrip{"@N15.5", 12345.12345}, RoundTrip{"@n-13.2", -1234567.89}, RoundTrip{"@n-7", -42},
                      RoundTrip{"@n012", 42}, RoundTrip{"@n12", 1000000}, RoundTrip{"@n12", 1000000000},
                      RoundTrip{"@n12", 0}, RoundTrip{"@n10.2", 1000000}, RoundTrip{"@n-012", -42},
                      RoundTrip{"@d6.", 82544}, RoundTrip{"@D6.", 72746}, RoundTrip{"@d5.", 82544},
                      RoundTrip{"@D5.", static_cast<double>(dayNumber(1999, 12, 31))},
                      RoundTrip{"@T1", 3270001}, RoundTrip{"@T1", 1}, RoundTrip{"@d6.", 0}, RoundTrip{"@T1", 0}));

}  // namespace
}  // namespace kopa
