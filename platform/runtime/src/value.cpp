/*
 * Holds a field's value as text, whole number or real, and converts between them when it is
 * stored, read or compared. The free functions count and cut UTF-8 text by characters rather than
 * bytes, and turn text into numbers and back. The assignments lead into one another: a number
 * stored in a text field is spelled out and goes through the text assignment, while a text stored
 * in a number field is read by readNumber and goes through the real one. The field's own limits
 * therefore apply on each of these routes.
 */
#include <kopa/rt/value.h>

#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>

namespace kopa {

// Counted in characters, not bytes. A CString gives up one of its size for the terminator, so
// cstring(10) holds 9 characters and fixedString(10) holds 10.
int FieldTraits::capacity() const {
  if (type == FieldType::CString) return size > 0 ? size - 1 : 0;
  if (type == FieldType::String) return size;
  return 0;
}

FieldTraits cstring(int n) { return {FieldType::CString, n, 0}; }
FieldTraits fixedString(int n) { return {FieldType::String, n, 0}; }
FieldTraits byteField() { return {FieldType::Byte, 1, 0}; }
FieldTraits shortField() { return {FieldType::Short, 2, 0}; }
FieldTraits longField() { return {FieldType::Long, 4, 0}; }
FieldTraits realField(int decimals) { return {FieldType::Real, 8, decimals}; }
FieldTraits dateField() { return {FieldType::Date, 4, 0}; }
FieldTraits timeField() { return {FieldType::Time, 4, 0}; }

WholeNumberRange wholeNumberRange(const FieldTraits& traits) {
  switch (traits.type) {
    case FieldType::Byte: return {0, std::numeric_limits<uint8_t>::max()};
    case FieldType::Short: return {std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()};
    case FieldType::Long:
    case FieldType::Date:
    case FieldType::Time: return {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    default: return {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
  }
}

namespace {

// Whole numbers wrap to the width of their type, as the runtime's integer types do.
int64_t wrap(FieldType t, int64_t v) {
  switch (t) {
    // 300 becomes 44 here, and -1 becomes 255.
    case FieldType::Byte: return static_cast<uint8_t>(v);
    case FieldType::Short: return static_cast<int16_t>(v);
    case FieldType::Long:
    case FieldType::Date:
    case FieldType::Time: return static_cast<int32_t>(v);
    default: return v;
  }
}

int64_t roundToInteger(double d) {
  if (!std::isfinite(d)) return 0;
  // The bounds stay just inside the int64_t limit of about 9.22e18, beyond which the conversion
  // has no defined result.
  if (d > 9.2e18 || d < -9.2e18) return 0;
  return static_cast<int64_t>(std::llround(d));
}

// Storing a real in a whole-number field drops the fraction; out of range reads 0.
int64_t truncateToInteger(double d) {
  if (!std::isfinite(d)) return 0;
  if (d > 9.2e18 || d < -9.2e18) return 0;
  return static_cast<int64_t>(std::trunc(d));
}

}  // namespace

size_t textLength(std::string_view s) {
  size_t n = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted: "año" is 4 bytes but 3
  // characters.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string cutText(std::string_view s, size_t chars) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) != 0x80) {
      // The cut falls where the next character begins, so a multi-byte one is not split: "año" cut
      // to 2 gives "añ", which is 3 bytes.
      if (n == chars) return std::string(s.substr(0, i));
      ++n;
    }
  }
  return std::string(s);
}

std::string clip(std::string_view s) {
  size_t end = s.size();
  while (end > 0 && s[end - 1] == ' ') --end;
  return std::string(s.substr(0, end));
}

namespace {
unsigned char upperAscii(unsigned char c) { return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c; }
// The second byte of a two-byte UTF-8 Latin-1 letter after 0xC3 (á é í ó ú ñ ü ...).
unsigned char upperLatinTail(unsigned char d) {
  // Small letters sit 0x20 above their capitals: é is C3 A9 and É is C3 89. 0xB7 is the division
  // sign, and ÿ (0xBF) has its capital outside this block, so both stay unchanged.
  return d >= 0xA0 && d <= 0xBE && d != 0xB7 ? static_cast<unsigned char>(d - 0x20) : d;
}

// Like clip but without a copy: the result points into the caller's text and must not outlive it.
std::string_view clipped(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Upper-cases the two-byte UTF-8 Latin-1 letters (á é í ó ú ñ ü ...), besides ASCII.
void upperInto(std::string& out, std::string_view s, bool onlyFirstOfWord) {
  bool atWordStart = true;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    bool doUpper = !onlyFirstOfWord || atWordStart;
    // Both bytes are handled together, so the second is not taken for a character of its own. A
    // 0xC3 that ends the text has no partner and is copied as it is.
    if (c == 0xC3 && i + 1 < s.size()) {
      unsigned char d = static_cast<unsigned char>(s[i + 1]);
      if (doUpper) d = upperLatinTail(d);
      else if (onlyFirstOfWord && !atWordStart && d >= 0x80 && d <= 0x9E && d != 0x97) d += 0x20;
      out += static_cast<char>(c);
      out += static_cast<char>(d);
      ++i;
      atWordStart = false;
      continue;
    }
    if (doUpper) c = upperAscii(c);
    else if (onlyFirstOfWord && !atWordStart && c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c + 32);
    out += static_cast<char>(c);
    atWordStart = (c == ' ' || c == '-' || c == '.' || c == ',' || c == '\t');
  }
}
}  // namespace

std::string upper(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  upperInto(out, s, false);
  return out;
}

// The rest of each word goes to lower case: "JOSÉ PÉREZ-gil" gives "José Pérez-Gil".
std::string capitalise(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  upperInto(out, s, true);
  return out;
}

bool sameText(std::string_view a, std::string_view b) { return clip(a) == clip(b); }
// upper(clip(a)) == upper(clip(b)) without building either: controls and fields are found by
// name this way many times per window.
bool sameTextNoCase(std::string_view a, std::string_view b) {
  a = clipped(a);
  b = clipped(b);
  // This upper-casing keeps the length in bytes, so texts of different lengths cannot match.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x == 0xC3 && i + 1 < a.size()) {
      if (y != 0xC3) return false;
      ++i;
      if (upperLatinTail(static_cast<unsigned char>(a[i])) != upperLatinTail(static_cast<unsigned char>(b[i])))
        return false;
      continue;
    }
    if (upperAscii(x) != upperAscii(y)) return false;
  }
  return true;
}

// Returns 0 both for a written zero and for text that is no number; ok tells them apart.
// Exponents, commas and inner blanks are refused, so "1e3" and "1,5" both give 0.
double readNumber(std::string_view s, bool* ok) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  std::string t(s.substr(b, e - b));
  if (ok) *ok = false;
  if (t.empty()) return 0;
  // Digits, an optional sign and one decimal point; nothing else.
  size_t i = 0;
  // Either sign is passed over in this check, but a leading '+' is also skipped before from_chars,
  // which does not accept one.
  if (t[i] == '-' || t[i] == '+') ++i;
  bool digits = false, point = false;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') digits = true;
    else if (t[i] == '.' && !point) point = true;
    else return 0;
  }
  if (!digits) return 0;
  // from_chars reads a decimal point whatever the process locale says (the desktop's is the user's).
  const char* first = t.data() + (t[0] == '+' ? 1 : 0);
  double number = 0;
  auto [end, ec] = std::from_chars(first, t.data() + t.size(), number);
  // The form has been checked by now, so what fails here is a number outside the range of a
  // double; it reads as 0 with ok still false.
  if (ec != std::errc() || end != t.data() + t.size()) return 0;
  if (ok) *ok = true;
  return number;
}

std::string numberText(double v) {
  // 9e15 lies just under 2^53, so a whole number below it converts exactly and prints without a
  // point.
  if (v == std::floor(v) && std::fabs(v) < 9e15) {
    return std::to_string(static_cast<int64_t>(v));
  }
  // The largest double has 309 digits before the point; with sign, point and ten decimals it takes
  // 321 characters.
  char buf[512];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 10);
  assert(ec == std::errc() && "a finite double fits the buffer");
  std::string s(buf, end);
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The point kept the loop above from eating zeros of the whole part: "12.5000000000" has become
  // "12.5", while 1e20 still ends in a bare point to drop.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string Value::str() const {
  if (traits_.type == FieldType::String) {
    // Held clipped; a STRING always shows its full width of blanks.
    size_t have = textLength(text_), want = static_cast<size_t>(traits_.capacity());
    // The padding counts characters: "año" in a fixedString(5) gets two blanks and comes to 6
    // bytes.
    return have < want ? text_ + std::string(want - have, ' ') : text_;
  }
  if (traits_.isText()) return text_;
  if (traits_.type == FieldType::Real) return numberText(real_);
  return std::to_string(int_);
}

std::string Value::clipped() const { return traits_.isText() ? clip(text_) : str(); }

// Reading rounds where storing truncates: a Real of 12.7 reads as 13 here, but stored in a Long it
// becomes 12.
int64_t Value::integer() const {
  if (traits_.isText()) return roundToInteger(readNumber(text_));
  if (traits_.type == FieldType::Real) return roundToInteger(real_);
  return int_;
}

double Value::real() const {
  if (traits_.isText()) return readNumber(text_);
  if (traits_.type == FieldType::Real) return real_;
  return static_cast<double>(int_);
}

bool Value::blank() const {
  // A text of "0" is not blank, though a number 0 is.
  if (traits_.isText()) return clip(text_).empty();
  if (traits_.type == FieldType::Real) return real_ == 0;
  return int_ == 0;
}

Value& Value::operator=(std::string_view text) {
  if (traits_.isText()) {
    // A NUL ends a text, as in the records' character fields.
    auto nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    // A text of no more bytes than the field holds characters fits as it is.
    size_t capacity = static_cast<size_t>(traits_.capacity());
    // Bytes are never fewer than characters, so this quick test cannot let too long a text
    // through.
    if (text.size() <= capacity) text_.assign(text);
    else text_ = cutText(text, capacity);
    if (traits_.type == FieldType::String) {
      size_t end = text_.size();
      while (end > 0 && text_[end - 1] == ' ') --end;
      text_.resize(end);
    }
    return *this;
  }
  // Text that is no number stores 0, and "12.9" stores 12 in a Long.
  return *this = readNumber(text);
}

Value& Value::operator=(int64_t number) {
  // The digits are cut like any other text: 12345 in a cstring(4) becomes "123".
  if (traits_.isText()) return *this = std::string_view(std::to_string(number));
  if (traits_.type == FieldType::Real) real_ = static_cast<double>(number);
  else int_ = wrap(traits_.type, number);
  return *this;
}

Value& Value::operator=(double number) {
  if (traits_.isText()) return *this = std::string_view(numberText(number));
  if (traits_.type == FieldType::Real) real_ = number;
  else int_ = wrap(traits_.type, truncateToInteger(number));
  return *this;
}

Value& Value::assign(const Value& other) {
  if (this == &other) return *this;
  // A value of the same type is taken as it is: it already fits.
  if (other.traits_.type == traits_.type && other.traits_.size == traits_.size) {
    // Only the contents move; the target keeps its own traits_.
    text_ = other.text_;
    int_ = other.int_;
    real_ = other.real_;
    return *this;
  }
  // Passes text_ rather than str(), so the blanks that pad a STRING do not travel into a CString.
  if (other.traits_.isText()) return *this = std::string_view(other.text_);
  if (other.traits_.type == FieldType::Real) return *this = other.real_;
  return *this = other.int_;
}

void Value::clear() {
  text_.clear();
  int_ = 0;
  real_ = 0;
}

// Date, Time and text fields are left as clear() leaves them, at 0 or empty.
void Value::clearLowest() {
  clear();
  switch (traits_.type) {
    case FieldType::Byte: int_ = 0; break;
    case FieldType::Short: int_ = std::numeric_limits<int16_t>::min(); break;
    case FieldType::Long: int_ = std::numeric_limits<int32_t>::min(); break;
    // For a double, min() is the smallest positive normal number, so the lowest is the negated
    // max().
    case FieldType::Real: real_ = -std::numeric_limits<double>::max(); break;
    default: break;
  }
}

// Two texts compare byte by byte without their trailing blanks, and case counts. Any other pair
// compares as doubles: the text "10" equals the number 10, and a text that is no number counts as
// 0.
int Value::compare(const Value& other) const {
  if (traits_.isText() && other.traits_.isText()) {
    auto a = clip(text_), b = clip(other.text_);
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  double a = real(), b = other.real();
  return a < b ? -1 : (a > b ? 1 : 0);
}

bool Value::operator==(const Value& other) const { return compare(other) == 0; }
// Stricter than ==: a text never matches a number, and trailing blanks held in a CString count, so
// "ab" and "ab " are equal but not identical.
bool Value::identical(const Value& other) const {
  if (traits_.isText() != other.traits_.isText()) return false;
  return text_ == other.text_ && int_ == other.int_ && real_ == other.real_;
}
bool Value::operator==(std::string_view text) const {
  if (traits_.isText()) return clip(text_) == clip(text);
  return real() == readNumber(text);
}
bool Value::operator==(int64_t number) const {
  // Texts and reals compare by their full value: "12.5" is not 13.
  if (!traits_.isInteger()) return real() == static_cast<double>(number);
  return int_ == number;
}

}  // namespace kopa
