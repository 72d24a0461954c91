#include "util/QubaDate.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace quba::util {
namespace {

// Hands out the given readings one after another and counts how often it was read.
class SteppingClock : public IClock {
 public:
  explicit SteppingClock(std::vector<LocalDateTime> readings) : readings_(std::move(readings)) {}
  LocalDateTime now() const override {
    const LocalDateTime& r = readings_[std::min(reads_, readings_.size() - 1)];
    ++reads_;
    return r;
  }
  std::size_t reads() const { return reads_; }

 private:
  std::vector<LocalDateTime> readings_;
  mutable std::size_t reads_ = 0;
};

QubaDate at(LocalDateTime r) { return QubaDate(r); }

TEST(QubaDate, CurrentValueReadsTheClockOnceAtMidnight) {
  // Last millisecond of 31 Dec 2015, then the first of 2016.
  SteppingClock clock({{2015, 12, 31, 23, 59, 59, 999}, {2016, 1, 1, 0, 0, 0, 0}});
  ClockOverride override(clock);
  const QubaDate now;
  EXPECT_EQ(clock.reads(), 1u);
  EXPECT_EQ(now.format("%F %T.%X"), "31.12.2015 23:59:59.999");
  const SimpleTime time;
  EXPECT_EQ(time.format("%T.%X"), "00:00:00.000");
  EXPECT_EQ(SimpleDate().toString(), "01.01.2016");
  EXPECT_EQ(clock.reads(), 3u);
}

TEST(QubaDate, SystemClockGivesPlausibleFields) {
  const LocalDateTime r = systemClock().now();
  EXPECT_GE(r.year, 2016);
  EXPECT_GE(r.month, 1);
  EXPECT_LE(r.month, 12);
  EXPECT_GE(r.millisecond, 0);
  EXPECT_LE(r.millisecond, 999);
}

TEST(QubaDate, ParsesCompactTimestamps) {
  struct Case { const char* text; const char* expected; };
  const Case cases[] = {
      {"20160131235959", "31.01.2016 23:59:59.000"},
      {"2016", "00.00.2016 00:00:00.000"},
      {"201601311230", "31.01.2016 12:30:00.000"},
      {"abc", "00.00.0000 00:00:00.000"},
  };
  for (const Case& c : cases) {
    QubaDate d = at({1, 2, 3, 4, 5, 6, 7});
    EXPECT_TRUE(parseQubaDate(c.text, d)) << c.text;
    EXPECT_EQ(d.format("%d.%m.%Y %H:%M:%S.%X"), c.expected) << c.text;
  }
  for (const char* empty : {"", "  \n"}) {
    QubaDate d = at({1, 2, 3, 4, 5, 6, 7});
    EXPECT_FALSE(parseQubaDate(empty, d));
    EXPECT_EQ(d.format("%Y-%m-%d %H:%M:%S.%X"), "0001-02-03 04:05:06.007");
  }
}

TEST(SimpleTime, FormatsPlaceholders) {
  struct Case { SimpleTime time; const char* pattern; const char* expected; };
  const Case cases[] = {
      {{0, 5, 9, 0}, "%r", "12:05:09 am"},
      {{12, 30, 0, 0}, "%r", "12:30:00 pm"},
      {{13, 0, 0, 0}, "%r", "01:00:00 pm"},
      {{13, 0, 0, 0}, "%I%p %R", "01pm 13:00"},
      {{0, 0, 0, 7}, "%X", "007"},
      {{-1, 0, 0, 0}, "%H", "-01"},
      {{9, 8, 7, 0}, "%H:%M:%S %H", "09:08:07 09"},
      {{9, 8, 7, 0}, "no placeholder %Q %", "no placeholder %Q %"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.time.format(c.pattern), c.expected) << c.pattern;
  EXPECT_EQ(SimpleTime(23, 59, 59, 0).toString(), "23:59:59");
}

TEST(SimpleDate, FormatsPlaceholders) {
  struct Case { SimpleDate date; const char* pattern; const char* expected; };
  const Case cases[] = {
      {{2016, 1, 31}, "%d.%m.%Y", "31.01.2016"},
      {{2016, 4, 3}, "%C%y", "2016"},
      {{2005, 4, 3}, "%y", "05"},
      {{16, 4, 3}, "%Y", "0016"},
      {{2016, 13, 3}, "%m", "13"},
      {{2016, 4, 3}, "%D|%F|%e", "03.04.16|03.04.2016|4"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.date.format(c.pattern), c.expected) << c.pattern;
  EXPECT_EQ(SimpleDate(2016, 1, 31).toString(), "31.01.2016");
}

TEST(QubaDate, FormatsDateTimeAndC) {
  const QubaDate d = at({2016, 4, 3, 9, 8, 7, 0});
  EXPECT_EQ(d.format("%c"), "09:08:07 03.04.2016");
  EXPECT_EQ(d.toString(), "09:08:07 03.04.2016");
  EXPECT_EQ(d.format("%d.%m.%Y um %H:%M"), "03.04.2016 um 09:08");
}

}  // namespace
}  // namespace quba::util
