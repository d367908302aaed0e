/*
 * Works out where a page lies in a long list: the rows before it, the rows from its first row on,
 * and the total. Each step() does a small piece of the counting, and shown() gives the best
 * figures so far at any moment. shifted() carries the counts along when the page moves a known
 * distance, while moved() drops them after a jump. interpolate() stands apart and finds a value at
 * a fraction of the way between two others.
 */
#include <kopa/cl/list_place.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace kopa {

void ListPlace::forget() { *this = ListPlace(firstCount_, step_); }

// The total stays, since the list is the same and just the page is elsewhere. Clearing failed_
// lets counting be tried again.
void ListPlace::moved() {
  before_ = {};
  from_ = {};
  estimatedBefore_.reset();
  askedBefore_ = false;
  failed_ = false;
}

void ListPlace::atStart() {
  before_ = {0, true, std::nullopt};
  derive();
}

// The rows from the first on are then just the page: with a total of 500 and a page of 20,
// derive() puts 480 before it.
void ListPlace::atEnd(size_t pageRows) {
  from_ = {pageRows, true, std::nullopt};
  derive();
}

void ListPlace::guessBefore(size_t rows) { estimatedBefore_ = rows; }

// Positive means towards the end: 40 before and 60 from here become 45 and 55 after a shift of 5.
// The cursors stay on their rows; the distance to them is what changes.
void ListPlace::shifted(long long rows) {
  if (rows == 0) return;
  size_t by = static_cast<size_t>(rows > 0 ? rows : -rows);
  // The side the page moves towards loses rows; a count short of them starts again.
  auto lose = [by](Side& s) {
    // An exact count may fall to zero. An unfinished one may not: the page has then passed its
    // cursor, and the side starts over.
    if (s.counted > by || (s.exact && s.counted == by)) s.counted -= by;
    else if (s.exact || s.cursor) s = {};
  };
  auto gain = [by](Side& s) {
    if (s.exact || s.cursor) s.counted += by;
  };
  if (rows > 0) {
    gain(before_);
    lose(from_);
  } else {
    lose(before_);
    gain(from_);
  }
  if (estimatedBefore_) {
    size_t& e = *estimatedBefore_;
    e = rows > 0 ? e + by : (e > by ? e - by : 0);
  }
}

// The total and one exact side give the other. The comparisons keep the unsigned subtraction from
// wrapping when the list has changed since it was counted.
void ListPlace::derive() {
  if (total_) {
    if (before_.exact && !from_.exact && *total_ >= before_.counted) from_ = {*total_ - before_.counted, true, std::nullopt};
    if (from_.exact && !before_.exact && *total_ >= from_.counted) before_ = {*total_ - from_.counted, true, std::nullopt};
  }
  if (before_.exact && from_.exact) total_ = before_.counted + from_.counted;
}

bool ListPlace::settled() const { return before_.exact && from_.exact; }

void ListPlace::shown(size_t pageRows, size_t& before, size_t& total) const {
  before = before_.exact ? before_.counted : std::max(before_.counted, estimatedBefore_.value_or(0));
  size_t from = from_.exact ? from_.counted : std::max(from_.counted, pageRows);
  if (total_) {
    total = *total_;
  } else {
    total = before + from;
    if (!settled()) total = std::max(total, estimatedTotal_.value_or(0));
  }
  // An estimate never puts the page past the end.
  total = std::max(total, pageRows);
  // With a total of 300, 100 rows counted from the page on and an estimate of 350 before it, 200
  // is shown.
  if (!before_.exact) before = std::min(before, total - std::min(total, std::max(from, pageRows)));
}

// Jumps a chunk past the cursor and, when no row is that far, counts the rest. With 130 rows from
// the first on and a first chunk of 100, it has 101, then adds 29 and is exact. Chunks must be at
// least 1, as chunk - 1 is unsigned.
bool ListPlace::stepSide(View& v, const Record& first, Side& side, View::Direction d) {
  bool firstStep = !side.cursor;
  if (firstStep) {
    side.cursor.emplace(first);
    side.counted = d == View::Direction::Forward ? 1 : 0;  // the first row is the page's
  }
  size_t chunk = firstStep ? firstCount_ : step_;
  Record past(v.table());
  DataStatus st = v.rowPast(*side.cursor, d, chunk - 1, past);
  if (st) {
    side.counted += chunk;
    side.cursor.emplace(past);
  } else if (st.code == DataStatus::NotFound) {
    size_t rest = 0;
    st = v.countUpTo(*side.cursor, d, chunk, rest);
    if (st) {
      side.counted += rest;
      side.exact = true;
      side.cursor.reset();
    }
  }
  if (!st) {
    failed_ = true;
    return false;
  }
  derive();
  return true;
}

// True means the figures may have improved and another call may help; false means both sides are
// exact or a read failed.
bool ListPlace::step(View& v, const Record& first) {
  if (failed_ || settled()) return false;
  // A bounded count each way first: a short list is then known whole.
  if (!before_.exact && !before_.cursor) return stepSide(v, first, before_, View::Direction::Backward);
  if (!from_.exact && !from_.cursor) return stepSide(v, first, from_, View::Direction::Forward);
  // A long one: the database's own estimates, where it has them, until the counts end.
  if (!askedTotal_ || !askedBefore_) {
    bool changed = false;
    size_t n = 0;
    if (!askedTotal_ && !total_ && v.estimateRows(nullptr, n)) estimatedTotal_ = n, changed = true;
    if (!askedBefore_ && !before_.exact && v.estimateRows(&first, n)) estimatedBefore_ = n, changed = true;
    // Marked even when the database gave no estimate, so it is not asked at every step.
    askedTotal_ = askedBefore_ = true;
    if (changed) return true;
  }
  // Then the side counted less, a step at a time.
  bool back = !before_.exact && (from_.exact || before_.counted <= from_.counted);
  return stepSide(v, first, back ? before_ : from_, back ? View::Direction::Backward : View::Direction::Forward);
}

namespace {

// Up to eight bytes after a shared beginning, as one number.
double bytesValue(const std::string& s, size_t from) {
  // A double holds 53 bits, so the lowest of the eight bytes are rounded, which is enough for an
  // approximate place.
  double v = 0;
  for (size_t i = 0; i < 8; ++i) v = v * 256 + (from + i < s.size() ? static_cast<unsigned char>(s[from + i]) : 0);
  return v;
}

std::string bytesText(double v, const std::string& prefix) {
  std::string tail(8, '\0');
  for (size_t i = 8; i-- > 0;) {
    double digit = std::fmod(v, 256);
    tail[i] = static_cast<char>(static_cast<unsigned char>(digit));
    v = std::floor(v / 256);
  }
  while (!tail.empty() && tail.back() == '\0') tail.pop_back();
  return prefix + tail;
}

bool allDigits(const std::string& s, size_t from) {
  // Equal texts have nothing left after the common part; false here keeps an empty string from
  // std::stold.
  if (from >= s.size()) return false;
  return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(from), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Halfway from "A0100" to "A0900", the shared "A0" is set aside and 100 and 900 give 500, so
// "A0500". Zeros are put back in front: 26 in a width of three becomes "026".
std::string between(const std::string& lo, const std::string& hi, double f) {
  size_t common = 0;
  while (common < lo.size() && common < hi.size() && lo[common] == hi[common]) ++common;
  std::string prefix = lo.substr(0, common);
  // Codes of digits, as most are, go by their number.
  if (allDigits(lo, common) && allDigits(hi, common) && lo.size() == hi.size() && lo.size() - common <= 18) {
    long double a = std::stold(lo.substr(common)), b = std::stold(hi.substr(common));
    auto n = static_cast<long long>(std::llround(a + (b - a) * f));
    std::string digits = std::to_string(n);
    size_t width = lo.size() - common;
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return prefix + digits;
  }
  double a = bytesValue(lo, common), b = bytesValue(hi, common);
  return bytesText(std::floor(a + (b - a) * f), prefix);
}

}  // namespace

// Fractions outside 0 to 1 are clamped. Types other than text and Real round to a whole number: a
// quarter of the way from 10 to 20 gives 13.
void ListPlace::interpolate(const Value& first, const Value& last, double fraction, Value& out) {
  double f = std::clamp(fraction, 0.0, 1.0);
  if (first.traits().isText()) {
    out = between(first.clipped(), last.clipped(), f);
    return;
  }
  double a = first.real(), b = last.real();
  if (first.traits().type == FieldType::Real) out = a + (b - a) * f;
  else out = static_cast<int64_t>(std::llround(a + (b - a) * f));
}

}  // namespace kopa
