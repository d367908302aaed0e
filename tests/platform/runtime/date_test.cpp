/*
 * Pins one number scale for dates and one for times. Dates count days, with 1 January 1801 as 4;
 * times count hundredths of a second, with midnight as 1. Both scales keep 0 for "no value", so a
 * caller can tell a refused date or time from a real one. The tests fix known points first, then
 * walk the whole calendar to show that the two date conversions undo each other, and finally tie
 * the scale to the system clock.
 */
#include <kopa/rt/date.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace kopa {
namespace {

struct KnownDay {
  int year, month, day;
  int64_t number;
};

class KnownDays : public ::testing::TestWithParam<KnownDay> {};

TEST_P(KnownDays, ConvertBothWays) {
  const KnownDay& k = GetParam();
  EXPECT_EQ(dayNumber(k.year, k.month, k.day), k.number);
  auto c = civilDate(k.number);
  ASSERT_TRUE(c.has_value());
  EXPECT_EQ(c->year, k.year);
  EXPECT_EQ(c->month, k.month);
  EXPECT_EQ(c->day, k.day);
}

// Day numbers already stored as text in the database must keep their meaning.
INSTANTIATE_TEST_SUITE_P(Calendar, KnownDays,
                         ::testing::Values(KnownDay{1801, 1, 1, 4}, KnownDay{1801, 12, 31, 368},
                                           KnownDay{1900, 2, 28, 36221}, KnownDay{1900, 3, 1, 36222},
                                           KnownDay{1970, 1, 1, 61730}, KnownDay{2000, 2, 29, 72746},
                                           KnownDay{2000, 3, 1, 72747}, KnownDay{2024, 2, 29, 81512},
                                           KnownDay{2026, 12, 27, 82544}, KnownDay{9999, 12, 31, 2994626}));

TEST(DayNumbers, EveryDayFrom1801To9999RoundTripsAndFollowsTheDayBefore) {
  const int64_t last = dayNumber(9999, 12, 31);
  // Seeded with the day before the first valid one, so that n = 4 (1801-01-01) passes the
  // successor check through its year change.
  CivilDate before{1800, 12, 31};
  for (int64_t n = 4; n <= last; ++n) {
    auto c = civilDate(n);
    ASSERT_TRUE(c.has_value()) << n;
    ASSERT_EQ(dayNumber(c->year, c->month, c->day), n);
    // Each day is the day after the previous one: same month, or the first of the next.
    const bool sameMonth = c->year == before.year && c->month == before.month && c->day == before.day + 1;
    // The first of a month follows either the previous month of the same year or December of the
    // year before.
    const bool nextMonth = c->day == 1 && ((c->year == before.year && c->month == before.month + 1) ||
                                           (c->year == before.year + 1 && c->month == 1 && before.month == 12));
    ASSERT_TRUE(sameMonth || nextMonth) << c->year << "-" << c->month << "-" << c->day;
    before = *c;
  }
  // Guards against a loop that never ran: if dayNumber(9999, 12, 31) gave 0, the year here would
  // still be 1800.
  EXPECT_EQ(before.year, 9999);
}

struct Civil {
  int year, month, day;
};

class InvalidDates : public ::testing::TestWithParam<Civil> {};

TEST_P(InvalidDates, GiveNoDay) {
  const Civil& c = GetParam();
  EXPECT_EQ(dayNumber(c.year, c.month, c.day), 0);
}

// Covers non-leap Februaries, including the century years 1900 and 2100, 30-day months, parts out
// of range on either side, and the days just outside 1801 to 9999.
INSTANTIATE_TEST_SUITE_P(Calendar, InvalidDates,
                         ::testing::Values(Civil{2026, 2, 29}, Civil{1900, 2, 29}, Civil{2100, 2, 29},
                                           Civil{2026, 4, 31}, Civil{2026, 6, 31}, Civil{2026, 1, 32},
                                           Civil{2026, 13, 1}, Civil{2026, 0, 1}, Civil{2026, 1, 0},
                                           Civil{2026, -1, 1}, Civil{1800, 12, 31}, Civil{10000, 1, 1},
                                           Civil{0, 0, 0}));

TEST(DayNumbers, LeapDayExistsOnlyInLeapYears) {
  struct Case {
    int year;
    bool leap;
  };
  for (Case c : {Case{1804, true}, Case{1900, false}, Case{2000, true}, Case{2023, false}, Case{2024, true},
                 Case{2100, false}, Case{2400, true}}) {
    EXPECT_EQ(dayNumber(c.year, 2, 29) != 0, c.leap) << c.year;
    // With a leap day, 1 March is two days after 28 February; without one it is the next day, as
    // in 1900: 36222 - 36221 = 1.
    EXPECT_EQ(dayNumber(c.year, 3, 1) - dayNumber(c.year, 2, 28), c.leap ? 2 : 1) << c.year;
  }
}

TEST(DayNumbers, OutsideTheCalendarHaveNoCivilDate) {
  for (int64_t n : {int64_t{0}, int64_t{-1}, int64_t{-80000}, dayNumber(9999, 12, 31) + 1})
    EXPECT_FALSE(civilDate(n).has_value()) << n;
}

TEST(TimeOfDay, CountsHundredthsFromMidnightPlusOne) {
  struct Case {
    int h, m, s, cs;
    int64_t expected;
  };
  // 12:30:15.50 is 12 * 360000 + 30 * 6000 + 15 * 100 + 50 = 4501550 hundredths, plus one. The
  // last hundredth of the day is therefore 8640000.
  for (Case c : {Case{0, 0, 0, 0, 1}, Case{0, 0, 0, 1, 2}, Case{0, 1, 0, 0, 6001}, Case{1, 0, 0, 0, 360001},
                 Case{12, 30, 15, 50, 4501551}, Case{23, 59, 59, 99, 8640000}}) {
    EXPECT_EQ(timeOfDay(c.h, c.m, c.s, c.cs), c.expected) << c.h << ":" << c.m << ":" << c.s << "." << c.cs;
  }
}

TEST(TimeOfDay, InvalidTimesGiveNoTime) {
  struct Case {
    int h, m, s, cs;
  };
  for (Case c : {Case{24, 0, 0, 0}, Case{-1, 0, 0, 0}, Case{12, 60, 0, 0}, Case{12, -1, 0, 0}, Case{12, 0, 60, 0},
                 Case{12, 0, 0, 100}}) {
    EXPECT_EQ(timeOfDay(c.h, c.m, c.s, c.cs), 0) << c.h << ":" << c.m << ":" << c.s << "." << c.cs;
  }
}

TEST(SystemToday, AgreesWithTheClockWithinADay) {
  // Local time is at most a day away from UTC, whose days since 1970 need no time zone.
  const int64_t utcDays = static_cast<int64_t>(std::time(nullptr)) / 86400;
  const int64_t today = systemToday();
  // Adding the number of 1970-01-01 (61730) moves the count of days since 1970 onto this
  // calendar's scale.
  EXPECT_LE(std::llabs(today - (dayNumber(1970, 1, 1) + utcDays)), 1);
}

}  // namespace
}  // namespace kopa
