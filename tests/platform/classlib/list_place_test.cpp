// Where a page stands in its list, found a bounded step at a time: a short count each way first,
// longer steps after, counts that follow the page as it moves, and the estimate a thumb seeks by.
#include <kopa/cl/list_place.h>
#include <kopa/data/database.h>
#include <kopa/testing/test_database.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace kopa {
namespace {

constexpr int kRows = 40;

std::string code(int i) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "T%03d", i);
  return buf;
}

class ListPlaceTest : public testing::DatabaseTest {
protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    std::string values = "('02', 'T000', 'Otra', 0, 0)";
    for (int i = 0; i < kRows; ++i) values += ", ('01', '" + code(i) + "', 'D', 0, 0)";
    ASSERT_TRUE(Database::execute("INSERT INTO TRF (COMPANIA, TRANSACCION, DESCRIPCION, PLAZO, AMORTIZACION) VALUES " +
                                  values));
    view.addRange(trf.fieldIndex("TRF:COMPANIA"), [] { return std::string("01"); });
  }

  Record row(int i) {
    Record r(trf);
    r["TRF:COMPANIA"] = "01";
    r["TRF:TRANSACCION"] = code(i);
    return r;
  }

  // Steps from the page whose first row is `first` until nothing is left to count; the steps taken.
  int settle(int first) {
    Record r = row(first);
    int steps = 0;
    while (place.counting() && steps < 100) {
      place.step(view, r);
      ++steps;
    }
    return steps;
  }

  std::pair<size_t, size_t> shown(size_t pageRows = kPage) {
    size_t before = 0, total = 0;
    place.shown(pageRows, before, total);
    return {before, total};
  }

  static constexpr size_t kPage = 5;
  const TableDecl& trf = Catalog::instance().table("TRF");
  View view{trf};
  ListPlace place{6, 10};  // a first count of 6 rows each way, then steps of 10
};

TEST_F(ListPlaceTest, ThePageOfASeekIsPlacedByCountingEachWayInBoundedSteps) {
  place.moved();
  // Unknown yet: the page alone, at the top.
  EXPECT_EQ(shown(), (std::pair<size_t, size_t>{0, kPage}));
  Record first = row(17);
  ASSERT_TRUE(place.step(view, first));  // 6 rows before, and more
  ASSERT_TRUE(place.step(view, first));  // 7 from the page on, and more
  EXPECT_EQ(shown(), (std::pair<size_t, size_t>{6, 13}));
  // Then the side counted less, until both are known: 17 before, 23 from the page on.
  EXPECT_LE(settle(17), 5);
  EXPECT_FALSE(place.counting());
  EXPECT_EQ(shown(), (std::pair<size_t, size_t>{17, kRows}));

  // Moves of the page carry the counts with them; a seek counts the sides again, the total kept.
  place.shifted(10);
  EXPECT_FALSE(place.counting());
  EXPECT_EQ(shown(), (std::pair<size_t, size_t>{27, kRows}));
  place.shifted(-20);
  EXPECT_EQ(shown(), (std::pair<size_t, size_t>{7, kRows}));
  place.moved();
  place.guessBefore(30);
  EXPECT_EQ(shown().first, 30u);  // the guess stands until counted
  // The shorter side counted, the other follows from the total.
  EXPECT_LE(settle(33), 5);
  EXPECT_EQ(shown(), (std::pair<size_t, size_t>{33, kRows}));
}

TEST_F(ListPlaceTest, TheEndsOfTheListAreKnownWithoutCounting) {
  place.moved();
  place.atStart();
  EXPECT_EQ(shown().first, 0u);
  EXPECT_LE(settle(0), 8);
  EXPECT_EQ(shown(), (std::pair<size_t, size_t>{0, kRows}));

  place.forget();
  place.moved();
  place.atEnd(kPage);
  settle(kRows - static_cast<int>(kPage));
  EXPECT_EQ(shown(), (std::pair<size_t, size_t>{kRows - kPage, kRows}));

  // A short list: both ends on the page, nothing to count.
  place.forget();
  place.moved();
  place.atStart();
  place.atEnd(3);
  EXPECT_FALSE(place.counting());
  EXPECT_EQ(shown(3), (std::pair<size_t, size_t>{0, 3}));
}

TEST(ListPlaceInterpolation, AValueAFractionOfTheWayBetweenTwo) {
  struct Case {
    FieldTraits traits;
    std::string first, last;
    double fraction;
    std::string expected;
  } cases[] = {
      {cstring(9), "T0000000", "T0999999", 0.25, "T0250000"},  // digits go by their number
      {cstring(9), "T000", "T059", 0.5, "T030"},
      {cstring(9), "A", "C", 0.5, "B"},                      // letters by their characters
      {cstring(21), "Caja", "Caja", 0.7, "Caja"},
      {longField(), "100", "300", 0.25, "150"},
      {realField(2), "1", "2", 0.5, "1.5"},
      {cstring(9), "T0", "T9", 1.5, "T9"},                   // never past the ends
  };
  for (const Case& c : cases) {
    Value first(c.traits), last(c.traits), out(c.traits);
    first = c.first;
    last = c.last;
    ListPlace::interpolate(first, last, c.fraction, out);
    EXPECT_EQ(out.clipped(), c.expected) << c.first << " " << c.last << " " << c.fraction;
  }
}

}  // namespace
}  // namespace kopa
