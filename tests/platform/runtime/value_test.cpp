/*
 * Pins how a Value converts whatever is assigned to it into the form its field traits allow, and
 * how values then compare. Assignment never reports a failure here: texts are cut to the field,
 * whole numbers wrap to their type, and a text that is not a number reads as 0. Comparison ignores
 * trailing blanks in texts and goes by numeric value when a number is involved. The free functions
 * for reading numbers, changing case and comparing texts are tested alongside, since they have to
 * agree with those rules.
 */
#include <kopa/rt/value.h>

#include <gtest/gtest.h>

#include <string>

namespace kopa {
namespace {

struct TextCase {
  FieldTraits traits;
  std::string assigned;
  std::string held;
};

class TextAssignment : public ::testing::TestWithParam<TextCase> {};

TEST_P(TextAssignment, CutsToTheFieldInCharacters) {
  const TextCase& c = GetParam();
  Value v(c.traits);
  v = c.assigned;
  EXPECT_EQ(v.str(), c.held);
}

// cstring(n) holds n - 1 characters, so cstring(5) keeps four and cstring(1) none, while
// fixedString(n) holds exactly n. A cstring ends at the first NUL; the last case passes its length
// explicitly because the literal alone would already stop there.
INSTANTIATE_TEST_SUITE_P(
    Values, TextAssignment,
    ::testing::Values(TextCase{cstring(5), "ABCDEFG", "ABCD"}, TextCase{cstring(5), "ABCD", "ABCD"},
                      TextCase{cstring(5), "AB", "AB"}, TextCase{cstring(1), "X", ""},
                      // Accented letters take two bytes but count as one character.
                      TextCase{cstring(5), "ñáéíóú", "ñáéí"}, TextCase{cstring(3), "añ", "añ"},
                      TextCase{fixedString(4), "ñandú!", "ñand"}, TextCase{fixedString(4), "ABCDEF", "ABCD"},
                      // A STRING is blank-padded to its width.
                      TextCase{fixedString(5), "AB", "AB   "}, TextCase{fixedString(3), "", "   "},
                      TextCase{fixedString(4), "ñ", "ñ   "},
                      TextCase{cstring(10), std::string("AB\0CD", 5), "AB"}));

TEST(TextAssignment, CopyBetweenFieldsCutsToTheReceivingField) {
  Value wide(cstring(41)), narrow(cstring(5));
  wide = "CODIGO-LARGO";
  narrow = wide;
  EXPECT_EQ(narrow.str(), "CODI");

  // A full field keeps its text when something is appended to it.
  wide = std::string(40, 'X');
  // 40 characters plus "1" make 41, one more than cstring(41) holds, so the appended character is
  // the one lost.
  wide = wide.clipped() + "1";
  EXPECT_EQ(wide.str(), std::string(40, 'X'));
}

struct WholeCase {
  FieldTraits traits;
  int64_t assigned;
  int64_t held;
};

class WholeNumbers : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumbers, WrapToTheWidthOfTheType) {
  const WholeCase& c = GetParam();
  Value v(c.traits);
  v = c.assigned;
  EXPECT_EQ(v.integer(), c.held);
}

// Values wrap modulo the size of the type: in 16 signed bits 32768 becomes 32768 - 65536 = -32768,
// and -32769 becomes 32767. A byte is unsigned, so -1 is held as 255.
INSTANTIATE_TEST_SUITE_P(
    Values, WholeNumbers,
    ::testing::Values(WholeCase{shortField(), 32767, 32767}, WholeCase{shortField(), 32768, -32768},
                      WholeCase{shortField(), 65535, -1}, WholeCase{shortField(), 65536, 0},
                      WholeCase{shortField(), -32769, 32767}, WholeCase{byteField(), 255, 255},
                      WholeCase{byteField(), 256, 0}, WholeCase{byteField(), -1, 255},
                      WholeCase{longField(), 2147483647, 2147483647},
                      WholeCase{longField(), 2147483648LL, -2147483648LL}));

TEST(WholeNumbers, ShortArithmeticWrapsIn16Bits) {
  Value item(shortField());
  item = 32767;
  // The addition itself gives 32768, as integer() + 1 is computed in a wider type; the wrap
  // happens when the result is assigned back.
  item = item.integer() + 1;
  EXPECT_EQ(item.integer(), -32768);
}

TEST(WholeNumbers, RealsAndNumericTextsDropTheirFraction) {
  struct Case {
    double real;
    const char* text;
    int64_t held;
  };
  // Fractions are cut toward zero, so -12.7 gives -12 and not -13, whether it comes from a real or
  // from a text.
  for (Case c : {Case{12.7, "12.7", 12}, Case{-12.7, "-12.7", -12}, Case{0.99, "0.99", 0}}) {
    Value fromReal(longField()), fromText(longField());
    fromReal = c.real;
    fromText = c.text;
    EXPECT_EQ(fromReal.integer(), c.held) << c.real;
    EXPECT_EQ(fromText.integer(), c.held) << c.text;
  }
  Value huge(longField());
  // Far beyond any 64-bit integer, where a plain C++ conversion is undefined; the field must end
  // up with 0.
  huge = 1e30;
  EXPECT_EQ(huge.integer(), 0);
}

struct NumberReading {
  std::string text;
  double number;
};

class TextAsNumber : public ::testing::TestWithParam<NumberReading> {};

// Checks both routes: a text field read as a real, and a text assigned to a real field. Reading is
// all or nothing, so "12abc" gives 0 and not 12; only blanks around the number are allowed.
TEST_P(TextAsNumber, ReadsDigitsSignAndPointElseZero) {
  const NumberReading& c = GetParam();
  Value v(cstring(21));
  v = c.text;
  EXPECT_DOUBLE_EQ(v.real(), c.number);
  Value real(realField(2));
  real = c.text;
  EXPECT_DOUBLE_EQ(real.real(), c.number);
}

INSTANTIATE_TEST_SUITE_P(
    Values, TextAsNumber,
    ::testing::Values(NumberReading{"", 0}, NumberReading{"   ", 0}, NumberReading{"0", 0}, NumberReading{"abc", 0},
                      NumberReading{"12abc", 0}, NumberReading{"1.2.3", 0}, NumberReading{"-", 0},
                      NumberReading{".", 0}, NumberReading{" 12.5 ", 12.5}, NumberReading{"-3", -3},
                      NumberReading{"+7", 7}, NumberReading{"007", 7}, NumberReading{".5", 0.5},
                      NumberReading{"82544", 82544}));

TEST(TextAsNumber, TellsWhetherTheTextWasANumber) {
  // The flag starts true and is false before the second call, so each call must set it itself. It
  // is what separates a real " 0 " from an unreadable text, as both return 0.
  bool ok = true;
  EXPECT_EQ(readNumber("abc", &ok), 0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(readNumber(" 0 ", &ok), 0);
  EXPECT_TRUE(ok);
}

TEST(NumberAsText, WritesDecimalDigits) {
  struct Case {
    double number;
    const char* text;
  };
  // Large numbers are written in full, without an exponent or grouping: 1000000, not 1e+06.
  for (Case c : {Case{42, "42"}, Case{0, "0"}, Case{0.5, "0.5"}, Case{-3.25, "-3.25"}, Case{1000000, "1000000"}}) {
    Value v(cstring(21));
    v = c.number;
    EXPECT_EQ(v.str(), c.text) << c.number;
  }
  Value code(cstring(3));
  // Digits are cut like any other text, so cstring(3) keeps the first two and the number changes.
  code = 12345;
  EXPECT_EQ(code.str(), "12");
}

struct TextPair {
  std::string a, b;
  int order;  // sign of a compared with b
};

class TextComparison : public ::testing::TestWithParam<TextPair> {};

TEST_P(TextComparison, IgnoresTrailingBlanksOnly) {
  const TextPair& c = GetParam();
  // The two fields differ on purpose: b is padded with blanks to 20 characters and a is not, so
  // even equal texts differ in their trailing blanks.
  Value a(cstring(21)), b(fixedString(20));
  a = c.a;
  b = c.b;
  EXPECT_EQ(a == b, c.order == 0);
  EXPECT_EQ(a == c.b, c.order == 0);
  EXPECT_EQ(sameText(c.a, c.b), c.order == 0);
  const int order = a.compare(b);
  // Only the sign of compare() is checked, so its result is reduced to -1, 0 or 1 first.
  EXPECT_EQ((order > 0) - (order < 0), c.order);
}

INSTANTIATE_TEST_SUITE_P(Values, TextComparison,
                         ::testing::Values(TextPair{"ABC", "ABC", 0}, TextPair{"ABC", "ABC   ", 0},
                                           TextPair{"ABC  ", "ABC", 0}, TextPair{"", "   ", 0},
                                           TextPair{"ABC", " ABC", 1}, TextPair{"abc", "ABC", 1},
                                           TextPair{"ABC", "ABD", -1}, TextPair{"AB", "ABC", -1}));

TEST(TextComparison, WithoutCaseFoldsAccentedLetters) {
  EXPECT_TRUE(sameTextNoCase("josé peña  ", "JOSÉ PEÑA"));
  EXPECT_FALSE(sameTextNoCase("jose", "JOSÉ"));
}

TEST(TextComparison, WithoutCaseIsTheComparisonOfTheUpperCasedTexts) {
  // Includes texts that end in half a letter and the signs ÷ and ×, whose second bytes differ by
  // 0x20 just like a lower and upper case pair, though they are not letters. "\xC3" "a" is split
  // because a hex escape would otherwise take in the a as another digit.
  const char* texts[] = {"", " ", "?Browse:1", "?BROWSE:1  ", "?browse:2", "añ", "AÑ", "a\xC3", "A\xC3",
                         "\xC3\xB7", "\xC3\x97", "ü", "Ü", "u", "ÁBC", "áBC ", "\xC3" "a", "\xC3" "A", "Ab"};
  // Runs every text against every other, in both orders and against itself.
  for (const char* a : texts)
    for (const char* b : texts)
      EXPECT_EQ(sameTextNoCase(a, b), upper(clip(a)) == upper(clip(b))) << '"' << a << "\" \"" << b << '"';
}

TEST(NumberComparison, ComparesByValue) {
  Value text(cstring(10)), whole(longField()), real(realField(2));
  text = "10";
  whole = 10;
  real = 10.5;
  EXPECT_TRUE(text == whole);
  // 10 is below 10.5, so the real must not be cut to a whole number before comparing; likewise
  // 12.5 below must not be rounded to equal 13.
  EXPECT_LT(whole.compare(real), 0);
  EXPECT_TRUE(whole == int64_t{10});
  real = 12.5;
  EXPECT_FALSE(real == int64_t{13});
  text = "12.5";
  EXPECT_FALSE(text == int64_t{13});
}

struct CaseChange {
  std::string in, out;
};

class Upper : public ::testing::TestWithParam<CaseChange> {};
TEST_P(Upper, RaisesAsciiAndSpanishLetters) { EXPECT_EQ(upper(GetParam().in), GetParam().out); }
// Covers other accented letters such as à and ç too, while × and ÷ stay as they are.
INSTANTIATE_TEST_SUITE_P(Values, Upper,
                         ::testing::Values(CaseChange{"josé peña", "JOSÉ PEÑA"}, CaseChange{"ñandú ü", "ÑANDÚ Ü"},
                                           CaseChange{"áéíóú", "ÁÉÍÓÚ"}, CaseChange{"àèç", "ÀÈÇ"},
                                           CaseChange{"YA EN MAYÚSCULAS", "YA EN MAYÚSCULAS"},
                                           CaseChange{"a×b÷c", "A×B÷C"}, CaseChange{"cta-123", "CTA-123"},
                                           CaseChange{"", ""}));

class Capitalise : public ::testing::TestWithParam<CaseChange> {};
TEST_P(Capitalise, RaisesTheFirstLetterOfEachWord) { EXPECT_EQ(capitalise(GetParam().in), GetParam().out); }
// The remaining letters are lowered, so "MUÑOZ" becomes "Muñoz". A hyphen starts a new word just
// as a blank does, and runs of blanks are kept.
INSTANTIATE_TEST_SUITE_P(Values, Capitalise,
                         ::testing::Values(CaseChange{"josé pérez", "José Pérez"},
                                           CaseChange{"ÁNGEL MUÑOZ", "Ángel Muñoz"},
                                           CaseChange{"maría-josé", "María-José"},
                                           CaseChange{"  dos  espacios", "  Dos  Espacios"},
                                           CaseChange{"ñoño", "Ñoño"}, CaseChange{"", ""}));

TEST(Clearing, BlanksTextsAndZeroesNumbers) {
  Value fixed(fixedString(3)), text(cstring(5)), whole(shortField());
  fixed = "ABC";
  text = "ABC";
  whole = 7;
  fixed.clear();
  text.clear();
  whole.clear();
  // Clearing a fixed text fills it with blanks, so it keeps its three characters, while a cstring
  // becomes empty.
  EXPECT_EQ(fixed.str(), "   ");
  EXPECT_TRUE(fixed.blank());
  EXPECT_EQ(text.str(), "");
  EXPECT_EQ(whole.integer(), 0);
  // Sets the smallest value the type can hold, here the lower end of 16 signed bits, instead of 0.
  whole.clearLowest();
  EXPECT_EQ(whole.integer(), -32768);
}

}  // namespace
}  // namespace kopa
