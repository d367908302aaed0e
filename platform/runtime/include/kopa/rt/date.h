#pragma once
// Dates are day numbers: a count of days from one fixed epoch shared with the data module and
// the sibling modules; 0 is "no date". Times are hundredths of a second after midnight plus
// one; 0 is "no time".
#include <cstdint>
#include <optional>
#include <string>

namespace kopa {

// The epoch is fixed here and nowhere else: day number n is n days after 1800-12-28, so day 4
// is 1801-01-01. Day numbers stored as text in older rows rely on it.
inline constexpr int kDateEpochYear = 1800;
inline constexpr int kDateEpochMonth = 12;
inline constexpr int kDateEpochDay = 28;

int64_t dayNumber(int year, int month, int day);  // 0 for an invalid date
struct CivilDate {
  int year = 0, month = 0, day = 0;
};
std::optional<CivilDate> civilDate(int64_t dayNumber);  // nullopt for 0 or negative

// Time of day: hundredths of a second after midnight, plus 1 (so 0 is "no time").
int64_t timeOfDay(int hours, int minutes, int seconds = 0, int hundredths = 0);

// Today's day number from the system clock (displays may answer another "today" in tests).
int64_t systemToday();

}  // namespace kopa
