/*
 * Turns picture strings into Picture records, and uses them both ways: values to shown text, and
 * typed text to values. formatValue and parseInput each choose a routine by the picture's kind.
 * Malformed pictures are caught by assertions, while refused input gives an empty result and a
 * Spanish message in `error`. Number input is checked by formatting it, so what is accepted is
 * what can be shown. parseForField adds the limits of the field that receives the value.
 */
#include <kopa/rt/picture.h>

#include <kopa/rt/date.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kopa {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the digits at `i`; -1 when there are none.
int readDigits(std::string_view s, size_t& i) {
  if (i >= s.size() || !isDigit(s[i])) return -1;
  // Leaves `i` just past the digits, which lets the callers check that nothing unknown follows
  // them.
  int n = 0;
  while (i < s.size() && isDigit(s[i])) n = n * 10 + (s[i++] - '0');
  return n;
}

std::string trimmed(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return std::string(s.substr(b, e - b));
}

std::string padLeft(std::string s, int width) {
  if (static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), ' ');
  return s;
}

std::string twoDigits(int n) {
  return std::string{static_cast<char>('0' + n / 10 % 10), static_cast<char>('0' + n % 10)};
}

// The parts come in a fixed order: minus, leading zero, width, point and decimals. "@n-10.2"
// allows negatives, 10 characters and 2 decimals. The width counts the whole shown text, with its
// sign, commas and point.
void parseNumber(std::string_view s, size_t i, Picture& p) {
  p.kind = Picture::Kind::Number;
  if (i < s.size() && s[i] == '-') {
    p.negative = true;
    ++i;
  }
  // A width that starts with 0 asks for leading zeros: "@n012" is twelve digits.
  if (i + 1 < s.size() && s[i] == '0' && isDigit(s[i + 1])) {
    p.zeroPad = true;
    p.grouped = false;
    ++i;
  }
  p.width = readDigits(s, i);
  assert(p.width > 0 && "number picture without a width");
  if (i < s.size() && s[i] == '.') {
    ++i;
    p.decimals = readDigits(s, i);
    assert(p.decimals >= 0 && "number picture with a point and no decimals");
  }
  assert(i == s.size() && "unknown characters in a number picture");
  assert(p.width > p.decimals && "number picture narrower than its decimals");
}

// Format 5 shows the year in two digits and format 6 in four, hence the widths 8 and 10. Without a
// separator in the picture it is a slash.
void parseDate(std::string_view s, size_t i, Picture& p) {
  p.kind = Picture::Kind::Date;
  p.format = readDigits(s, i);
  assert((p.format == 5 || p.format == 6) && "unsupported date format");
  p.separator = '/';
  if (i < s.size()) {
    p.separator = s[i++];
    assert((p.separator == '.' || p.separator == '/' || p.separator == '-') && "unknown date separator");
  }
  assert(i == s.size() && "unknown characters in a date picture");
  p.width = p.format == 6 ? 10 : 8;
}

void parseTime(std::string_view s, size_t i, Picture& p) {
  p.kind = Picture::Kind::Time;
  p.format = readDigits(s, i);
  assert(p.format == 1 && "unsupported time format");
  assert(i == s.size() && "unknown characters in a time picture");
  p.width = 5;
}

std::string hashes(int width) { return std::string(static_cast<size_t>(width), '#'); }

std::string grouped(const std::string& digits) {
  std::string out;
  const size_t n = digits.size();
  for (size_t k = 0; k < n; ++k) {
    // A comma goes wherever a multiple of three digits is left: in "1234567" before the 2 (six
    // left) and before the 5 (three left), giving "1,234,567".
    if (k > 0 && (n - k) % 3 == 0) out += ',';
    out += digits[k];
  }
  return out;
}

// Checks and strips thousands commas. Commas must separate groups of three so that a Spanish
// decimal comma ("1,5") is refused rather than read as fifteen.
bool ungroup(std::string& digits) {
  if (digits.find(',') == std::string::npos) return true;
  std::string out;
  size_t start = 0;
  bool first = true;
  for (;;) {
    size_t comma = digits.find(',', start);
    std::string group = digits.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // The first group may have one to three digits, the others exactly three: "12,345" passes,
    // "1234,567" and ",500" do not.
    if (first ? (group.empty() || group.size() > 3) : group.size() != 3) return false;
    out += group;
    first = false;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Written only once every group has passed, so a refused text stays as it was.
  digits = out;
  return true;
}

// Collects the digits before and after the point as text, so that the decimals can be counted as
// typed, and converts them only after these checks. Blank input is accepted and returns a default
// Parsed.
std::optional<Parsed> parseNumberInput(std::string_view typed, const Picture& p, std::string& error) {
  const std::string notNumeric = "El valor debe ser numérico";
  // A comma is read only between thousands: one that can be nothing else was meant as the
  // decimal mark, which is the point.
  const std::string decimalComma = "Use el punto como separador decimal, por ejemplo 4012.75";
  std::string t = trimmed(typed);
  if (t.empty()) return Parsed{};
  bool minus = false;
  size_t i = 0;
  if (t[0] == '-' || t[0] == '+') {
    minus = t[0] == '-';
    // Trimmed again because blanks may follow the sign: "- 5" reads as -5.
    t = trimmed(t.substr(1));
  }
  std::string whole, fraction;
  bool point = false;
  for (; i < t.size(); ++i) {
    char c = t[i];
    // Only the first point is taken; a second one ends in the "not numeric" message. Commas are
    // kept in `whole` for ungroup() to judge, but one after the point is refused here.
    if (c == '.' && !point) point = true;
    else if (isDigit(c)) (point ? fraction : whole) += c;
    else if (c == ',' && !point) whole += c;
    else {
      error = c == ',' ? decimalComma : notNumeric;
      return std::nullopt;
    }
  }
  if (!ungroup(whole)) {
    error = decimalComma;
    return std::nullopt;
  }
  if (whole.empty() && fraction.empty()) {
    error = notNumeric;
    return std::nullopt;
  }
  if (minus && !p.negative) {
    error = "El valor no puede ser negativo";
    return std::nullopt;
  }
  // Trailing zeros add no precision: "12.50" is fine in one decimal.
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (static_cast<int>(fraction.size()) > p.decimals) {
    error = p.decimals == 0 ? "El valor no admite decimales"
                            : "El valor no puede tener más de " + std::to_string(p.decimals) + " decimales";
    return std::nullopt;
  }
  std::string text = (whole.empty() ? "0" : whole) + (fraction.empty() ? "" : "." + fraction);
  double number = readNumber(text);
  if (minus) number = -number;
  // formatNumber gives hashes for what does not fit, so the width rule lives in one place. With
  // width 5 and 2 decimals, 12.34 passes and 123.45, six characters long, is refused. Thousands
  // commas never cause a refusal, since formatNumber drops them when they do not fit.
  if (formatNumber(number, p).find('#') != std::string::npos) {
    error = "El valor no cabe en " + std::to_string(p.width) + " caracteres";
    return std::nullopt;
  }
  Parsed out;
  out.number = number;
  return out;
}

// Two-digit years fall in 1950-2049.
int fullYear(const std::string& digits) {
  int y = std::atoi(digits.c_str());
  // "49" gives 2049 and "50" gives 1950; a year typed with four digits is taken as it is.
  if (digits.size() == 2) return y < 50 ? 2000 + y : 1900 + y;
  return y;
}

std::optional<Parsed> parseDateInput(std::string_view typed, std::string& error) {
  std::string t = trimmed(typed);
  if (t.empty()) return Parsed{};
  std::string part[3];
  int parts = 0;
  char separator = 0;
  bool allDigits = true;
  for (char c : t) {
    if (isDigit(c)) {
      // `parts` counts the separators seen and stops at 2, since a third is refused below, so the
      // index stays within the array.
      part[parts] += c;
      continue;
    }
    allDigits = false;
    bool known = c == '.' || c == '/' || c == '-';
    // Both separators must be the same character, though not necessarily the picture's:
    // "15.03.2024" is read under a slash picture, "15.03/2024" is refused.
    if (!known || (separator && c != separator) || parts == 2) {
      error = "Fecha no válida";
      return std::nullopt;
    }
    separator = c;
    ++parts;
  }
  // Digits alone are read as ddmmyy or ddmmyyyy.
  if (allDigits && (t.size() == 6 || t.size() == 8)) {
    // "150324" becomes 15, 03 and 24, then goes through the same checks as a date typed with
    // separators.
    part[0] = t.substr(0, 2);
    part[1] = t.substr(2, 2);
    part[2] = t.substr(4);
    parts = 2;
  }
  const bool shapeOk = parts == 2 && !part[0].empty() && part[0].size() <= 2 && !part[1].empty() &&
                       part[1].size() <= 2 && (part[2].size() == 2 || part[2].size() == 4);
  // Day number 0 stands for no date, so a wrong shape and a date for which dayNumber returns 0
  // share one refusal.
  int64_t day = shapeOk ? dayNumber(fullYear(part[2]), std::atoi(part[1].c_str()), std::atoi(part[0].c_str())) : 0;
  if (day == 0) {
    error = "Fecha no válida";
    return std::nullopt;
  }
  Parsed out;
  out.number = static_cast<double>(day);
  return out;
}

// Reads "9:30", "930" and "0930" alike: without a colon the last two digits are the minutes. One
// or two digits alone leave both parts empty and are refused.
std::optional<Parsed> parseTimeInput(std::string_view typed, std::string& error) {
  std::string t = trimmed(typed);
  if (t.empty()) return Parsed{};
  std::string hours, minutes;
  size_t colon = t.find(':');
  if (colon != std::string::npos) {
    hours = t.substr(0, colon);
    minutes = t.substr(colon + 1);
  } else if (t.size() == 3 || t.size() == 4) {
    hours = t.substr(0, t.size() - 2);
    minutes = t.substr(t.size() - 2);
  }
  auto digitsOnly = [](const std::string& s) {
    for (char c : s)
      if (!isDigit(c)) return false;
    return true;
  };
  const bool shapeOk = !hours.empty() && hours.size() <= 2 && minutes.size() == 2 && digitsOnly(hours) &&
                       digitsOnly(minutes);
  // 0 can mean failure because times count from 1, which is midnight (see formatTime).
  int64_t time = shapeOk ? timeOfDay(std::atoi(hours.c_str()), std::atoi(minutes.c_str())) : 0;
  if (time == 0) {
    error = "Hora no válida";
    return std::nullopt;
  }
  Parsed out;
  out.number = static_cast<double>(time);
  return out;
}

}  // namespace

Picture Picture::parse(std::string_view s) {
  Picture p;
  // No picture is valid and yields a default Picture; anything else must start with @ and a kind
  // letter, in either case.
  if (s.empty()) return p;
  assert(s.size() >= 2 && s[0] == '@' && "a picture starts with @");
  const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(s[1])));
  switch (kind) {
    case 's': {
      size_t i = 2;
      p.kind = Kind::Text;
      p.width = readDigits(s, i);
      assert(p.width > 0 && i == s.size() && "malformed text picture");
      break;
    }
    case 'n': parseNumber(s, 2, p); break;
    case 'd': parseDate(s, 2, p); break;
    case 't': parseTime(s, 2, p); break;
    default: assert(false && "unknown picture");
  }
  return p;
}

std::string formatNumber(double v, const Picture& p) {
  // Infinities and NaN must leave here, because the conversion to an integer further down is
  // undefined for them.
  if (!std::isfinite(v)) return hashes(p.width);
  const double scale = std::pow(10.0, p.decimals);
  double scaled = std::fabs(v) * scale;
  // Halves round up as typed: 2.675 is held as 2.67499999..., so a fraction short of one half
  // by no more than the error of holding and scaling the value counts as one half.
  const double below = std::floor(scaled);
  // The slack grows with the value, as the spacing between doubles does, and the minimum of 1.0
  // keeps it from vanishing for small values.
  const double slack = std::max(scaled, 1.0) * 8 * std::numeric_limits<double>::epsilon();
  scaled = scaled - below >= 0.5 - slack ? below + 1 : below;
  // Keeps the scaled value within the range of int64_t, which ends a little above 9.2e18, before
  // the cast.
  if (scaled >= 9e18) return hashes(p.width);
  // From here on the work is in whole units of the last decimal, so the digits are exact: 12.05
  // with 2 decimals is 1205 units, split by the factor 100 into 12 and 5.
  const auto units = static_cast<int64_t>(scaled);
  const auto factor = static_cast<int64_t>(scale);
  std::string whole = std::to_string(units / factor);
  std::string fraction = std::to_string(units % factor);
  // Restores the zeros the remainder lost: the 5 of 12.05 becomes "05".
  if (p.decimals > 0) fraction.insert(0, p.decimals - fraction.size(), '0');
  // A negative value keeps its minus even in an unsigned picture: hiding it would mislead.
  const std::string sign = units != 0 && v < 0 ? "-" : "";
  const std::string tail = p.decimals > 0 ? "." + fraction : "";
  std::string shown = sign + whole + tail;
  // The zeros go between the sign and the digits: -5 in width 4 gives "-005".
  if (p.zeroPad && static_cast<int>(shown.size()) < p.width)
    shown = sign + std::string(p.width - shown.size(), '0') + whole + tail;
  // Commas are dropped rather than the number when only the commas do not fit.
  if (p.grouped && !p.zeroPad) {
    // In width 6, 12345 shows as "12,345"; in width 5 it shows as "12345".
    std::string withCommas = sign + grouped(whole) + tail;
    if (static_cast<int>(withCommas.size()) <= p.width) shown = withCommas;
  }
  if (static_cast<int>(shown.size()) > p.width) return hashes(p.width);
  return padLeft(shown, p.width);
}

std::string formatDate(int64_t day, const Picture& p) {
  // 0 is the empty date and shows as nothing; a day that civilDate cannot convert shows as hashes.
  if (day == 0) return std::string();
  auto d = civilDate(day);
  if (!d) return hashes(p.width);
  const std::string sep(1, p.separator);
  const std::string year = p.format == 5 ? twoDigits(d->year % 100) : std::to_string(d->year);
  return twoDigits(d->day) + sep + twoDigits(d->month) + sep + year;
}

std::string formatTime(int64_t time, const Picture& p) {
  if (time == 0) return std::string();
  // A time is the hundredths of a second since midnight plus one, which leaves 0 for "no time".
  // 3420001 gives 3420000 hundredths, or 570 minutes, shown as "09:30"; seconds are dropped, not
  // rounded.
  const int64_t hundredths = time - 1;
  if (hundredths < 0 || hundredths >= 24 * 60 * 60 * 100) return hashes(p.width);
  const int minutes = static_cast<int>(hundredths / 6000);
  return twoDigits(minutes / 60) + ":" + twoDigits(minutes % 60);
}

std::string formatValue(const Value& v, const Picture& p) {
  switch (p.kind) {
    case Picture::Kind::None: return v.clipped();
    // Text too long for the picture is cut when shown, whereas parseInput refuses it when typed.
    case Picture::Kind::Text: return cutText(v.clipped(), static_cast<size_t>(p.width));
    case Picture::Kind::Number: return formatNumber(v.real(), p);
    case Picture::Kind::Date: return formatDate(v.integer(), p);
    case Picture::Kind::Time: return formatTime(v.integer(), p);
  }
  return std::string();
}

std::string formatValue(const Value& v, std::string_view picture) { return formatValue(v, Picture::parse(picture)); }

std::optional<Parsed> parseInput(std::string_view typed, const Picture& p, std::string& error) {
  switch (p.kind) {
    case Picture::Kind::None: return Parsed{std::string(typed), 0, true};
    case Picture::Kind::Text:
      // Counts characters, not bytes, so an accented letter takes one place. The text is kept as
      // typed, blanks included.
      if (static_cast<int>(textLength(typed)) > p.width) {
        error = "El valor no puede tener más de " + std::to_string(p.width) + " caracteres";
        return std::nullopt;
      }
      return Parsed{std::string(typed), 0, true};
    case Picture::Kind::Number: return parseNumberInput(typed, p, error);
    case Picture::Kind::Date: return parseDateInput(typed, error);
    case Picture::Kind::Time: return parseTimeInput(typed, error);
  }
  return std::nullopt;
}

std::optional<Parsed> parseForField(std::string_view typed, const Picture& p, const FieldTraits& field,
                                    std::string& error) {
  // The picture is checked first and the field second, because a picture may admit more than its
  // field holds. The picture's message wins when both would refuse.
  auto parsed = parseInput(typed, p, error);
  if (!parsed) return parsed;
  if (parsed->isText) {
    if (field.isText() && textLength(parsed->text) > static_cast<size_t>(field.capacity())) {
      error = "El valor no puede tener más de " + std::to_string(field.capacity()) + " caracteres";
      return std::nullopt;
    }
    return parsed;
  }
  // Dates and times count as whole numbers here, so they pass the range check too. Real fields
  // have no further limit.
  if (field.isInteger()) {
    const WholeNumberRange r = wholeNumberRange(field);
    if (parsed->number < static_cast<double>(r.lowest) || parsed->number > static_cast<double>(r.highest)) {
      error = "El valor debe estar entre " + std::to_string(r.lowest) + " y " + std::to_string(r.highest);
      return std::nullopt;
    }
  } else if (field.isText() && textLength(numberText(parsed->number)) > static_cast<size_t>(field.capacity())) {
    // A number bound for a text field is measured in its shortest decimal form, without padding or
    // commas: 0.50 counts as "0.5", three characters.
    error = "El valor no cabe en " + std::to_string(field.capacity()) + " caracteres";
    return std::nullopt;
  }
  return parsed;
}

}  // namespace kopa
