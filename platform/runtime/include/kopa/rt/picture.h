#pragma once
// Display pictures: how a value is shown in an entry or a list column, and how typed text is
// read back. "@s20", "@n10.2", "@n-13.2", "@n012", "@n12", "@d6.", "@D5.", "@T1".
#include <kopa/rt/value.h>

#include <optional>
#include <string>
#include <string_view>

namespace kopa {

struct Picture {
  enum class Kind { None, Text, Number, Date, Time };
  Kind kind = Kind::None;
  int width = 0;           // characters shown / typed
  int decimals = 0;        // numbers
  bool negative = false;   // "@n-..." allows negatives
  bool zeroPad = false;    // "@n0..." leading zeros
  bool grouped = true;     // thousands separated by commas (numbers)
  int format = 0;          // dates: 5 or 6 (two- or four-digit year); times: 1
  char separator = '.';    // dates

  static Picture parse(std::string_view picture);  // asserts on a malformed picture
};

// Shows a value in the picture. Zero dates and times show blank.
std::string formatValue(const Value& v, const Picture& p);
std::string formatValue(const Value& v, std::string_view picture);
std::string formatNumber(double v, const Picture& p);
std::string formatDate(int64_t dayNumber, const Picture& p);
std::string formatTime(int64_t time, const Picture& p);

// Reads typed text back for the picture. On failure `error` gets a Spanish message for the
// user ("El valor no cabe en 5 caracteres") and nullopt is returned.
struct Parsed {
  std::string text;  // text pictures: the text as typed
  double number = 0; // numbers, dates (day number) and times
  bool isText = false;
};
std::optional<Parsed> parseInput(std::string_view typed, const Picture& p, std::string& error);

// Reads typed text for the picture and checks that the field it goes to holds it: a text longer
// than a text field, a number out of a whole-number field's range or too long for a text field
// is refused with a Spanish message that names the limit, never cut or zeroed on the way in.
std::optional<Parsed> parseForField(std::string_view typed, const Picture& p, const FieldTraits& field,
                                    std::string& error);

}  // namespace kopa
