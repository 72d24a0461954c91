/*
 * Checks the calendar and clock functions against hand-picked values, then against each other over
 * long runs of days. The first three tests take leap years and months, day numbers, and clock
 * parts in turn, with inputs beyond the normal ranges and products that overflow 64 bits. The last
 * one goes through SimpleDate: a millisecond count is turned into a date, and that date must lead
 * back to the starting value. The tests share no state.
 */
#include "util/Calendar.h"

#include <boost/numeric/conversion/converter_policies.hpp>
#include <limits>

#include <gtest/gtest.h>

#include "util/SimpleDate.h"

namespace quba::util {
namespace {

TEST(Calendar, LeapYearsAndMonths) {
    for (std::int32_t year : {2016, 2000, 4, 400}) EXPECT_TRUE(isLeapYear(year)) << year;
    // 1900 is divisible by 100 but not by 400; 0 and -4 would pass the divisibility checks and
    // fail only because years must be above 0.
    for (std::int32_t year : {1900, 2015, 0, -4, 1}) EXPECT_FALSE(isLeapYear(year)) << year;
    EXPECT_EQ(daysBeforeMonth(3, 2016), 60);
    EXPECT_EQ(daysBeforeMonth(3, 2015), 59);
    EXPECT_EQ(daysBeforeMonth(1, 2016), 0);
    EXPECT_EQ(daysBeforeMonth(0, 2016), 0);
    EXPECT_EQ(daysBeforeMonth(12, 2016), 335);
    EXPECT_EQ(daysBeforeMonth(13, 2015), 365);  // past December: the whole year
    EXPECT_EQ(daysBeforeMonth(99, 2016), 366);
    struct Case {
        std::int32_t elapsed;
        std::int32_t year;
        std::int32_t month;
    };
    // After 59 elapsed days it is 29 February in 2016 but already 1 March in 2015. Counts outside
    // the year are clamped to January or December.
    const Case months[] = {{0, 2016, 1},  {30, 2016, 1},   {31, 2016, 2},   {59, 2016, 2}, {59, 2015, 3},
                           {60, 2016, 3}, {365, 2016, 12}, {365, 2015, 12}, {-5, 2016, 1}, {1000, 2016, 12}};
    for (const Case& c : months) {
        EXPECT_EQ(monthOfDayOfYear(c.elapsed, c.year), c.month) << c.elapsed << " " << c.year;
    }
}

TEST(Calendar, DayNumbers) {
    EXPECT_EQ(dayNumberOf(1, 1, 1), 1);
    EXPECT_EQ(dayNumberOf(2016, 1, 1), 735964);
    EXPECT_EQ(dayNumberOf(2016, 2, 1), dayNumberOf(2016, 1, 31) + 1);
    EXPECT_EQ(dayNumberOf(2015, 2, 1), dayNumberOf(2015, 1, 31) + 1);
    EXPECT_EQ(dayNumberOf(2017, 1, 1) - dayNumberOf(2016, 1, 1), 366);
    EXPECT_EQ(dayNumberMillisecondsOf(1, 1, 2), 2 * kMillisecondsPerDay);
    EXPECT_EQ(daysToMilliseconds(-3), -3 * kMillisecondsPerDay);
    EXPECT_EQ(millisecondsToDays(kMillisecondsPerDay * 2 - 1), 1);
    // Truncation towards zero: a day and a millisecond below zero gives -1, where rounding down
    // would give -2.
    EXPECT_EQ(millisecondsToDays(-kMillisecondsPerDay - 1), -1);
    // The day number of the year 999999999 fits in 64 bits, its milliseconds do not.
    EXPECT_EQ(dayNumberOf(999999999, 1, 1), 365242499270);
    // 365242499270 days times 86400000 is about 3.2e19, above the 64-bit limit of about 9.2e18.
    EXPECT_THROW(dayNumberMillisecondsOf(999999999, 1, 1), boost::numeric::positive_overflow);
    EXPECT_THROW(dayNumberMillisecondsOf(-999999999, 1, 1), boost::numeric::negative_overflow);
    EXPECT_THROW(daysToMilliseconds(std::numeric_limits<std::int64_t>::max() / 1000),
                 boost::numeric::positive_overflow);
}

TEST(Calendar, ClockParts) {
    EXPECT_EQ(secondsOf(1, 2, 3), 3723);
    EXPECT_EQ(secondsOf(24, 0, 5), 5);
    // Hour -1 and minute 60 both drop out, leaving the 59 seconds.
    EXPECT_EQ(secondsOf(-1, 60, 59), 59);
    EXPECT_EQ(millisecondsOf(0, 0, 0, 1500), 1500);
    EXPECT_EQ(millisecondsOf(23, 59, 59, 999), 86399999);
    // The millisecond counts whatever its value; 64 bits hold the sum.
    EXPECT_EQ(millisecondsOf(23, 59, 59, 2147483647), 2147483647LL + 86399000);
    // Writing -2147483647 - 1 gives the lowest 32-bit value without a literal that does not fit
    // int.
    EXPECT_EQ(millisecondsOf(0, 0, 0, -2147483647 - 1), -2147483648LL);
    struct Case {
        std::int64_t count;
        std::int32_t h, m, s, ms;
    };
    const Case cases[] = {
        {86399999, 23, 59, 59, 999}, {86400000, 0, 0, 0, 0}, {-1, 0, 0, 0, 0},
        {3723004, 1, 2, 3, 4},       {0, 0, 0, 0, 0},        {std::numeric_limits<std::int64_t>::max(), 0, 0, 0, 0}};
    for (const Case& c : cases) {
        // Starting from 9 shows that rejected counts overwrite the outputs with zero rather than
        // leave them alone.
        std::int32_t h = 9, m = 9, s = 9, ms = 9;
        splitMilliseconds(c.count, h, m, s, ms);
        EXPECT_EQ((std::vector<std::int32_t>{h, m, s, ms}), (std::vector<std::int32_t>{c.h, c.m, c.s, c.ms}))
            << c.count;
    }
    std::int32_t h = 9, m = 9, s = 9;
    splitSeconds(86399, h, m, s);
    EXPECT_EQ((std::vector<std::int32_t>{h, m, s}), (std::vector<std::int32_t>{23, 59, 59}));
    // 3000000 seconds leave 32 bits as milliseconds; in 64 bits they are past one day.
    splitSeconds(3000000, h, m, s);
    EXPECT_EQ((std::vector<std::int32_t>{h, m, s}), (std::vector<std::int32_t>{0, 0, 0}));
    splitSeconds(-1, h, m, s);
    EXPECT_EQ((std::vector<std::int32_t>{h, m, s}), (std::vector<std::int32_t>{0, 0, 0}));
}

TEST(Calendar, DatesRoundTripThroughTheirMilliseconds) {
    const SimpleDate dates[] = {{2016, 1, 31}, {2016, 2, 29}, {2016, 12, 31}, {2017, 1, 1},      {1, 1, 1},
                                {1900, 3, 1},  {2000, 2, 29}, {9999, 12, 31}, {292000000, 6, 15}};
    for (const SimpleDate& date : dates) {
        SimpleDate back(7, 7, 7);
        back.setFromMilliseconds(date.dayNumberMilliseconds());
        EXPECT_EQ(back.toString(), date.toString());
    }
    // Every day of four centuries, one after another.
    for (std::int64_t n = dayNumberOf(1899, 12, 31); n <= dayNumberOf(2300, 1, 1); ++n) {
        SimpleDate date(0, 0, 0);
        date.setFromMilliseconds(n * kMillisecondsPerDay);
        ASSERT_EQ(date.dayNumber(), n);
        ASSERT_GE(date.getDay(), 1);
        ASSERT_LE(date.getMonth(), 12);
    }
    // Years before 1 stay consistent with the day number.
    for (std::int64_t n : {0LL, -1LL, -366LL, -100000LL, -106000000000LL}) {
        SimpleDate date(0, 0, 0);
        date.setFromMilliseconds(n * kMillisecondsPerDay);
        EXPECT_EQ(date.dayNumber(), n) << n;
    }
}

}  // namespace
}  // namespace quba::util
