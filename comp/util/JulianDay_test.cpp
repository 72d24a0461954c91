/*
 * Checks the conversion between dates and day numbers in both directions, first on a few known
 * pairs and then by walking a calendar forward one day at a time. The walk keeps its own date,
 * advanced with daysInMonth and isLeapYear, so the arithmetic of civilDate is compared with simple
 * counting. The last test pins down those two helpers, on which the walk relies.
 */
#include "util/JulianDay.h"

#include <gtest/gtest.h>

namespace quba::util {
namespace {

TEST(JulianDay, KnownDaysAndTheWayBack) {
    struct Case {
        CivilDate date;
        std::int64_t day;
    };
    // The last pair is the origin: day 0 falls on 24 November of year -4713, with a year 0
    // counted.
    const Case cases[] = {
        {{2000, 1, 1}, 2451545}, {{1970, 1, 1}, 2440588},   {{1600, 2, 29}, 2305507},
        {{1900, 3, 1}, 2415080}, {{9999, 12, 31}, 5373484}, {{-4713, 11, 24}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(julianDayNumber(c.date), c.day) << c.date.year << "-" << c.date.month;
        const CivilDate back = civilDate(c.day);
        EXPECT_EQ(back.year, c.date.year) << c.day;
        EXPECT_EQ(back.month, c.date.month) << c.day;
        EXPECT_EQ(back.day, c.date.day) << c.day;
    }
}

TEST(JulianDay, ConsecutiveDaysWalkTheCalendar) {
    // Every day from 1 Jan 1896 to 31 Dec 2104 (across 1900, 2000 and 2100) follows its
    // predecessor by one day of the month or starts the next month.
    CivilDate expected{1896, 1, 1};
    for (std::int64_t day = julianDayNumber(expected); day <= julianDayNumber({2104, 12, 31}); ++day) {
        const CivilDate d = civilDate(day);
        ASSERT_EQ(d.year, expected.year) << day;
        ASSERT_EQ(d.month, expected.month) << day;
        ASSERT_EQ(d.day, expected.day) << day;
        // After 28 February 1900 the day becomes 29, which exceeds the 28 days of a common year,
        // so the month moves on to March.
        if (++expected.day > daysInMonth(expected.month, isLeapYear(expected.year))) {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
    }
}

TEST(JulianDay, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_TRUE(isLeapYear(2016));
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_FALSE(isLeapYear(2100));
    EXPECT_FALSE(isLeapYear(2015));
    EXPECT_EQ(daysInMonth(2, false), 28);
    EXPECT_EQ(daysInMonth(2, true), 29);
    EXPECT_EQ(daysInMonth(4, true), 30);
    EXPECT_EQ(daysInMonth(12, false), 31);
    EXPECT_EQ(daysInMonth(0, false), 0);
    EXPECT_EQ(daysInMonth(13, true), 0);
}

}  // namespace
}  // namespace quba::util
