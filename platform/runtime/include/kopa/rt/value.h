#pragma once
// A typed value: one field of a record buffer or one local of a procedure.
// Assignment converts and cuts to the receiving type, as the runtime does.
#include <cstdint>
#include <string>
#include <string_view>

namespace kopa {

enum class FieldType { CString, String, Byte, Short, Long, Real, Date, Time };

struct FieldTraits {
  FieldType type = FieldType::CString;
  int size = 0;      // CSTRING(n): n-1 characters; STRING(n): n characters
  int decimals = 0;  // REAL shown with decimals (informative)

  bool isText() const { return type == FieldType::CString || type == FieldType::String; }
  bool isInteger() const { return !isText() && type != FieldType::Real; }
  int capacity() const;  // characters a text holds
};

FieldTraits cstring(int n);
FieldTraits fixedString(int n);
FieldTraits byteField();
FieldTraits shortField();
FieldTraits longField();
FieldTraits realField(int decimals = 0);
FieldTraits dateField();
FieldTraits timeField();
// The lowest and highest number a whole-number field holds (a type without a limit: int64_t's).
struct WholeNumberRange {
  int64_t lowest, highest;
};
WholeNumberRange wholeNumberRange(const FieldTraits& traits);

class Value {
public:
  Value() = default;
  explicit Value(FieldTraits traits) : traits_(traits) {}

  const FieldTraits& traits() const { return traits_; }

  // Text form: texts as held (trailing blanks kept for STRING), numbers as decimal digits.
  std::string str() const;
  // Text with trailing blanks removed.
  std::string clipped() const;
  // A text as held, blanks and all (empty for numbers).
  const std::string& text() const { return text_; }
  // Numeric reading: texts without a numeric value read 0.
  int64_t integer() const;
  double real() const;
  bool blank() const;  // empty or blanks for text; zero for numbers

  Value& operator=(std::string_view text);
  Value& operator=(const char* text) { return *this = std::string_view(text); }
  Value& operator=(const std::string& text) { return *this = std::string_view(text); }
  Value& operator=(int64_t number);
  Value& operator=(int number) { return *this = static_cast<int64_t>(number); }
  Value& operator=(double number);
  Value& assign(const Value& other);  // converts to this value's type
  Value& operator=(const Value& other) { return assign(other); }
  Value(const Value&) = default;

  void clear();  // blanks or zero
  void clearLowest();  // lowest value of the type (texts empty, numbers minimum)

  // Text comparison ignores trailing blanks; numbers compare numerically.
  bool operator==(const Value& other) const;
  bool operator==(std::string_view text) const;
  bool operator==(int64_t number) const;
  int compare(const Value& other) const;
  // The very same value: texts to the last blank, numbers exactly (a field left as it was read).
  bool identical(const Value& other) const;

private:
  FieldTraits traits_;
  std::string text_;
  int64_t int_ = 0;
  double real_ = 0;
};

// Text helpers with the runtime's meaning.
std::string clip(std::string_view s);          // trailing blanks removed
std::string upper(std::string_view s);         // ASCII and Latin-1/UTF-8 accented letters
std::string capitalise(std::string_view s);    // first letter of each word
bool sameText(std::string_view a, std::string_view b);        // trailing blanks ignored
bool sameTextNoCase(std::string_view a, std::string_view b);  // and case
// Reads a number the way "read as a number" does: digits, sign, decimal point; else 0.
double readNumber(std::string_view s, bool* ok = nullptr);
std::string numberText(double v);  // shortest decimal text ("12", "0.5")
// Counts characters of UTF-8 text (pictures limit characters, not bytes).
size_t textLength(std::string_view s);
std::string cutText(std::string_view s, size_t chars);

}  // namespace kopa
