/*
 * Converts calendar dates to day numbers counted from a fixed epoch and back, and packs a clock
 * time into hundredths of a second plus one. dayNumber checks a date before the unchecked
 * arithmetic of daysFromCivil sees it, and civilDate checks the range before civilFromDays
 * reverses it. Both kinds of number keep 0 free for "not a valid value", so callers test for 0
 * instead of catching an error.
 */
#include <kopa/rt/date.h>

#include <ctime>

namespace kopa {

namespace {

constexpr int kFirstYear = 1801;
constexpr int kLastYear = 9999;

// Days from 0000-03-01 in the proleptic Gregorian calendar; the year starts in March so that
// the leap day falls at the end and the month lengths follow one formula.
constexpr int64_t daysFromCivil(int64_t y, int m, int d) {
  // January and February count as months of the previous March-based year.
  y -= m <= 2;
  const int64_t era = y / 400;  // years are positive here
  const int64_t yoe = y - era * 400;
  // 1 March gives 0 and 1 April gives (153 + 2) / 5 = 31.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe;
}

constexpr CivilDate civilFromDays(int64_t z) {
  const int64_t era = z / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections take out the leap days already passed; dividing by 365 alone would run into
  // the next year too early.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2));
  return {y, m, d};
}

constexpr int64_t kEpoch = daysFromCivil(kDateEpochYear, kDateEpochMonth, kDateEpochDay);
constexpr int64_t kFirstDay = daysFromCivil(kFirstYear, 1, 1) - kEpoch;
constexpr int64_t kLastDay = daysFromCivil(kLastYear, 12, 31) - kEpoch;
// Numbers 1 to 3 therefore fall before the first day, and civilDate refuses them.
static_assert(kFirstDay == 4, "1801-01-01 must be day 4");

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && leapYear(y) ? 29 : kDays[m - 1];
}

}  // namespace

int64_t dayNumber(int year, int month, int day) {
  if (year < kFirstYear || year > kLastYear) return 0;
  if (month < 1 || month > 12) return 0;
  if (day < 1 || day > daysInMonth(year, month)) return 0;
  return daysFromCivil(year, month, day) - kEpoch;
}

std::optional<CivilDate> civilDate(int64_t n) {
  if (n < kFirstDay || n > kLastDay) return std::nullopt;
  return civilFromDays(n + kEpoch);
}

int64_t timeOfDay(int hours, int minutes, int seconds, int hundredths) {
  if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59) return 0;
  if (seconds < 0 || seconds > 59 || hundredths < 0 || hundredths > 99) return 0;
  // The added 1 keeps midnight apart from the 0 of a refused time: 00:00 gives 1, 23:59:59.99
  // gives 8640000.
  return ((hours * 60 + minutes) * 60 + seconds) * 100 + hundredths + 1;
}

int64_t systemToday() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return dayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace kopa
