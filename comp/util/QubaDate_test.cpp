/*
 * Checks the date, time and date-time values: current readings, formatting, parsing, arithmetic,
 * comparison and the overflow limits. Where a test depends on the current time, a scripted clock
 * is put in place through ClockOverride; other values are built from explicit fields. Results are
 * mostly compared as formatted text, because the values' own equality works on day or millisecond
 * counts and would hide differing fields. Tests with many inputs run through a table of cases and
 * add the input to the failure message.
 */
#include "util/QubaDate.h"

#include <algorithm>
#include <boost/lexical_cast.hpp>
#include <boost/numeric/conversion/converter_policies.hpp>
#include <vector>

#include <gtest/gtest.h>

namespace quba::util {
namespace {

// Hands out the given readings one after another and counts how often it was read.
class SteppingClock : public IClock {
public:
    // Needs at least one reading: with none, size() - 1 wraps round in now() and the index points
    // outside the vector.
    explicit SteppingClock(std::vector<LocalDateTime> readings) : readings_(std::move(readings)) {}
    LocalDateTime now() const override {
        // Once the list is used up the last reading repeats: with two readings the third call uses
        // index min(2, 1) = 1.
        const LocalDateTime& r = readings_[std::min(reads_, readings_.size() - 1)];
        ++reads_;
        return r;
    }
    std::size_t reads() const { return reads_; }

private:
    std::vector<LocalDateTime> readings_;
    // Mutable because now() is const in the interface but still has to advance the count.
    mutable std::size_t reads_ = 0;
};

// Lets a test write the seven fields from year to millisecond as a plain brace list.
QubaDate at(LocalDateTime r) { return QubaDate(r); }

TEST(QubaDate, CurrentValueReadsTheClockOnceAtMidnight) {
    // Last millisecond of 31 Dec 2015, then the first of 2016.
    SteppingClock clock({{2015, 12, 31, 23, 59, 59, 999}, {2016, 1, 1, 0, 0, 0, 0}});
    // Declared after the clock, so it is destroyed before the clock it refers to.
    ClockOverride override(clock);
    const QubaDate now;
    EXPECT_EQ(clock.reads(), 1u);
    // With separate readings for date and time this would show 31.12.2015 together with
    // 00:00:00.000.
    EXPECT_EQ(now.format("%F %T.%X"), "31.12.2015 23:59:59.999");
    const SimpleTime time;
    // A lone time takes the second reading. The date after it is the third read and gets the
    // second reading again.
    EXPECT_EQ(time.format("%T.%X"), "00:00:00.000");
    EXPECT_EQ(SimpleDate().toString(), "01.01.2016");
    EXPECT_EQ(clock.reads(), 3u);
}

TEST(QubaDate, SystemClockGivesPlausibleFields) {
    const LocalDateTime r = systemClock().now();
    // The real clock permits range checks only. The year bound expects the machine's clock to be
    // set to 2016 or later.
    EXPECT_GE(r.year, 2016);
    EXPECT_GE(r.month, 1);
    EXPECT_LE(r.month, 12);
    EXPECT_GE(r.millisecond, 0);
    EXPECT_LE(r.millisecond, 999);
}

TEST(QubaDate, ParsesCompactTimestamps) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Digits are used up from the left, so a short text leaves the later fields at zero, even day
    // and month. "abc" converts nothing and still succeeds.
    const Case cases[] = {
        {"20160131235959", "31.01.2016 23:59:59.000"},
        {"2016", "00.00.2016 00:00:00.000"},
        {"201601311230", "31.01.2016 12:30:00.000"},
        {"abc", "00.00.0000 00:00:00.000"},
    };
    for (const Case& c : cases) {
        // Each field starts with a different non-zero value, so one that the parser forgot to set
        // would show, including the millisecond.
        QubaDate d = at({1, 2, 3, 4, 5, 6, 7});
        EXPECT_TRUE(parseQubaDate(c.text, d)) << c.text;
        EXPECT_EQ(d.format("%d.%m.%Y %H:%M:%S.%X"), c.expected) << c.text;
    }
    // The number conversion skips white space, so a blank text ends before any digit just as an
    // empty one does.
    for (const char* empty : {"", "  \n"}) {
        QubaDate d = at({1, 2, 3, 4, 5, 6, 7});
        EXPECT_FALSE(parseQubaDate(empty, d));
        // A failed parse must leave the earlier value complete.
        EXPECT_EQ(d.format("%Y-%m-%d %H:%M:%S.%X"), "0001-02-03 04:05:06.007");
    }
}

TEST(SimpleTime, FormatsPlaceholders) {
    struct Case {
        SimpleTime time;
        const char* pattern;
        const char* expected;
    };
    // On the twelve-hour clock hour 0 is 12 am, hour 12 is 12 pm and 13 is 01 pm. A negative hour
    // keeps its sign in front of the two padded digits, a placeholder may occur twice, and an
    // unknown one or a single percent sign stays as it is.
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
    struct Case {
        SimpleDate date;
        const char* pattern;
        const char* expected;
    };
    // Fields are printed as stored, so month 13 appears as 13. %C and %y split 2016 into 20 and
    // 16, %Y pads to four digits, and %e gives the month without a leading zero: 4 for April.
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
    // %c puts the time before the date, the same text as toString().
    EXPECT_EQ(d.format("%c"), "09:08:07 03.04.2016");
    EXPECT_EQ(d.toString(), "09:08:07 03.04.2016");
    EXPECT_EQ(d.format("%d.%m.%Y um %H:%M"), "03.04.2016 um 09:08");
}

// Shows all seven stored fields, so a test notices values that count the same moment with
// different fields.
std::string full(const QubaDate& d) { return d.format("%d.%m.%Y %H:%M:%S.%X"); }
std::string hms(const SimpleTime& t) { return t.format("%H:%M:%S.%X"); }

TEST(SimpleDate, AddsAndSubtractsDays) {
    struct Case {
        SimpleDate date;
        std::int32_t days;
        const char* expected;
    };
    // The cases cross a leap day, a February without one and the turn of the year in both
    // directions. 365 days lead from 31.12.2016 to 31.12.2017 because no leap day lies between
    // them.
    const Case cases[] = {
        {{2016, 2, 28}, 1, "29.02.2016"}, {{2016, 2, 28}, 2, "01.03.2016"},    {{2016, 1, 1}, -1, "31.12.2015"},
        {{2015, 2, 28}, 1, "01.03.2015"}, {{2016, 12, 31}, 365, "31.12.2017"}, {{2016, 1, 31}, 0, "31.01.2016"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ((c.date + c.days).toString(), c.expected) << c.days;
        // Subtracting the negated count must reach the same day as adding it.
        EXPECT_EQ((c.date - -c.days).toString(), c.expected) << c.days;
        SimpleDate changed = c.date;
        changed.addDays(c.days).subtractDays(c.days);
        // Going forward and back by the same count has to end on the starting date.
        EXPECT_EQ(changed, c.date);
    }
    SimpleDate d(2016, 1, 1);
    d -= 1;
    EXPECT_EQ(d.toString(), "31.12.2015");
    d += 2;
    EXPECT_EQ(d.toString(), "02.01.2016");
    // A date as an amount counts its day number: (1, 1, d) stands for d days.
    EXPECT_EQ((SimpleDate(2016, 2, 27) + SimpleDate(1, 1, 2)).toString(), "29.02.2016");
    EXPECT_EQ((SimpleDate(2016, 3, 1) - SimpleDate(1, 1, 1)).toString(), "29.02.2016");
    // In a leap year 335 days precede December, and 335 + 31 = 366.
    EXPECT_EQ(SimpleDate(2016, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(SimpleDate(2015, 12, 31).dayOfYear(), 365);
}

TEST(SimpleDate, ComparesByDayNumber) {
    EXPECT_EQ(SimpleDate(2016, 2, 30), SimpleDate(2016, 3, 1));  // stored unchanged, same day
    EXPECT_LT(SimpleDate(2015, 12, 31), SimpleDate(2016, 1, 1));
    EXPECT_GE(SimpleDate(2016, 1, 2), SimpleDate(2016, 1, 1));
    EXPECT_NE(SimpleDate(2016, 1, 2), SimpleDate(2016, 1, 1));
    // Beyond the 64-bit millisecond range comparisons still hold.
    EXPECT_LT(SimpleDate(999999998, 1, 1), SimpleDate(999999999, 1, 1));
}

TEST(SimpleDate, CountsBeyond64BitsThrow) {
    SimpleDate far(999999999, 1, 1);
    // This year lies about 3.2e19 milliseconds from the start of the count, while 64 signed bits
    // end near 9.2e18.
    EXPECT_THROW(far.addDays(1), boost::numeric::positive_overflow);
    // The exception comes before any field is written, so the date is unchanged.
    EXPECT_EQ(far.toString(), "01.01.999999999");
    SimpleDate early(-999999999, 1, 1);
    EXPECT_THROW(early.subtractDays(1), boost::numeric::negative_overflow);
    // Adding a date amount whose sum leaves 64 bits.
    SimpleDate big(290000000, 1, 1);
    EXPECT_THROW(big.addDate(290000000, 1, 1), boost::numeric::positive_overflow);
    // Parsing such a year works, since the fields are merely stored. It is the millisecond count
    // that throws.
    EXPECT_THROW(QubaDate("01.01.999999999").totalMilliseconds(), boost::numeric::positive_overflow);
}

TEST(SimpleDate, Parses) {
    SimpleDate d(1, 2, 3);
    d.parse("31.01.2016");
    EXPECT_EQ(d.toString(), "31.01.2016");
    // The year is whatever follows the second dot, so a minus sign is accepted there. When
    // printed, the sign does not count towards the four digits.
    d.parse("1.2.-44");
    EXPECT_EQ(d.format("%d|%m|%Y"), "01|02|-0044");
    // In turn: no dots, an empty year, a letter in the day, a trailing blank that the strict
    // conversion rejects, and no text.
    for (const char* bad : {"31-01-2016", "31.01.", "x.01.2016", "31.01.2016 ", ""}) {
        SimpleDate kept(2000, 5, 6);
        EXPECT_THROW(kept.parse(bad), boost::bad_lexical_cast) << bad;
        // A bad part must not leave a half-changed date.
        EXPECT_EQ(kept.toString(), "06.05.2000") << bad;
    }
}

TEST(SimpleTime, AddsAndSubtractsTime) {
    SimpleTime t(23, 30, 0, 0);
    // The return value is the number of whole days passed: 23:30 plus one hour runs over midnight
    // once.
    EXPECT_EQ(t.addTime(1, 0, 0, 0), 1);
    EXPECT_EQ(hms(t), "00:30:00.000");
    SimpleTime u(10, 0, 0, 0);
    EXPECT_EQ(u.subtractTime(1, 0, 0, 0), 0);
    EXPECT_EQ(hms(u), "09:00:00.000");
    // A milliseconds amount beyond 32 bits when added: computed in 64 bits, 25 days carried.
    SimpleTime v(23, 59, 59, 999);
    // 86399999 + 2147483647 = 2233883646 milliseconds. 25 days take 2160000000 of them, and the
    // remaining 73883646 are 20:31:23.646.
    EXPECT_EQ(v.addTime(0, 0, 0, 2147483647), 25);
    EXPECT_EQ(hms(v), "20:31:23.646");
    // More than the time of day subtracted: borrowed days, counted back from midnight.
    SimpleTime w(0, 30, 0, 0);
    EXPECT_EQ(w.subtractTime(1, 0, 0, 0), -1);
    EXPECT_EQ(hms(w), "23:30:00.000");
    SimpleTime x(0, 0, 0, 0);
    // Two days and one millisecond before midnight lies in the third day back: 3 * 86400000 -
    // 172800001 = 86399999, the last millisecond of a day.
    EXPECT_EQ(x.subtractTime(0, 0, 0, 2 * 86400000 + 1), -3);
    EXPECT_EQ(hms(x), "23:59:59.999");
    SimpleTime y(12, 0, 0, 0);
    // The operator has no way to report the carried day, so just the time of day remains.
    y += SimpleTime(12, 0, 0, 1);
    EXPECT_EQ(hms(y), "00:00:00.001");
    EXPECT_EQ(hms(SimpleTime(1, 0, 0, 0) - SimpleTime(0, 0, 0, 1)), "00:59:59.999");
    EXPECT_EQ(hms(SimpleTime(1, 0, 0, 0) + SimpleTime(0, 0, 1, 0)), "01:00:01.000");
}

TEST(SimpleTime, SettersCountsAndComparison) {
    SimpleTime t(0, 0, 0, 0);
    t.setFromMilliseconds(86399999);
    EXPECT_EQ(hms(t), "23:59:59.999");
    EXPECT_EQ(t.millisecondsOfDay(), 86399999);
    EXPECT_EQ(t.secondsOfDay(), 86399);
    // One full day wraps to midnight; 86399999 is the largest count that keeps its value.
    t.setFromMilliseconds(86400000);
    EXPECT_EQ(hms(t), "00:00:00.000");
    // 3723 = 3600 + 2 * 60 + 3.
    t.setFromSeconds(3723);
    EXPECT_EQ(hms(t), "01:02:03.000");
    // The constructor keeps 1000 milliseconds as given; the comparison uses the total count, so
    // the two are equal.
    EXPECT_EQ(SimpleTime(0, 0, 1, 0), SimpleTime(0, 0, 0, 1000));
    EXPECT_LT(SimpleTime(0, 0, 0, 999), SimpleTime(0, 0, 1, 0));
    EXPECT_GT(SimpleTime(23, 0, 0, 0), SimpleTime(22, 59, 59, 999));
}

TEST(SimpleTime, Parses) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Text in front of a blank is skipped, so a time is also found behind a date-like word. Single
    // digits and a negative hour are accepted.
    const Case good[] = {{"10:11:12", "10:11:12.000"},
                         {"2016 10:11:12", "10:11:12.000"},
                         {"1:2:3", "01:02:03.000"},
                         {"-1:2:3", "-01:02:03.000"}};
    for (const Case& c : good) {
        SimpleTime t(5, 5, 5, 5);
        t.parse(c.text);
        EXPECT_EQ(hms(t), c.expected) << c.text;
    }
    for (const char* bad : {"ab:11:12", "11:12", "", "10:11:", "10:x:12"}) {
        SimpleTime kept(5, 6, 7, 8);
        EXPECT_THROW(kept.parse(bad), boost::bad_lexical_cast) << bad;
        // As with dates, a failed parse must leave the four fields alone.
        EXPECT_EQ(hms(kept), "05:06:07.008") << bad;
    }
}

TEST(QubaDate, ParsesDateAndTime) {
    // The text constructor reads the clock before it parses. The reading's 6 milliseconds would
    // show up below if parsing did not clear them.
    SteppingClock fixed({{2016, 4, 3, 9, 8, 7, 6}});
    ClockOverride override(fixed);
    EXPECT_EQ(full(QubaDate("31.01.2016 23:59:59")), "31.01.2016 23:59:59.000");
    EXPECT_EQ(full(QubaDate("31.01.2016")), "31.01.2016 00:00:00.000");
    EXPECT_THROW(QubaDate("31-01-2016"), boost::bad_lexical_cast);
    QubaDate d = at({2016, 4, 3, 9, 8, 7, 6});
    // The date part is set before the time text fails.
    EXPECT_THROW(d.parse("01.02.2017 xx:00:00"), boost::bad_lexical_cast);
    EXPECT_EQ(full(d), "01.02.2017 09:08:07.006");
}

TEST(QubaDate, Difference) {
    // The two lie 25 hours less half a second apart, which is one day and 00:59:59.500.
    const QubaDate later = at({2016, 1, 2, 1, 0, 0, 0});
    const QubaDate earlier = at({2016, 1, 1, 0, 0, 0, 500});
    const QubaDateDifference forward = later.difference(earlier);
    const QubaDateDifference backward = earlier.difference(later);
    for (const QubaDateDifference& d : {forward, backward}) {
        EXPECT_EQ(d.days, 1);
        EXPECT_EQ(d.hours, 0);
        EXPECT_EQ(d.minutes, 59);
        EXPECT_EQ(d.seconds, 59);
        EXPECT_EQ(d.milliseconds, 500);
    }
    EXPECT_TRUE(forward.positive);
    EXPECT_FALSE(backward.positive);
    // A zero difference counts as positive.
    EXPECT_TRUE(later.difference(later).positive);
    EXPECT_EQ(later.difference(later).days, 0);
    // 6 million years: the days leave 32 bits.
    const QubaDate far = at({6000000, 1, 1, 0, 0, 0, 0});
    // 6 million years are about 2191 million days, above the 32-bit limit of 2147483647.
    EXPECT_THROW(far.difference(earlier), boost::numeric::positive_overflow);
    // Also a positive overflow, because the magnitude is what gets converted, whatever the
    // direction.
    EXPECT_THROW(earlier.difference(far), boost::numeric::positive_overflow);
    const QubaDate farBack = at({-290000000, 1, 1, 0, 0, 0, 0});
    // Each total fits 64 bits by itself, but their difference of about 1.8e19 does not, so the
    // subtraction throws before any days are counted.
    EXPECT_THROW(at({290000000, 1, 1, 0, 0, 0, 0}).difference(farBack), boost::numeric::positive_overflow);
}

TEST(QubaDate, ArithmeticAndComparison) {
    QubaDate d = at({2016, 2, 28, 23, 30, 0, 0});
    d.addTime(1, 1, 1, 1, 0, 0, 0);  // (1, 1, 1) is one day; one hour carries another
    // One day leads to 29 February 23:30, and the hour then passes midnight into March.
    EXPECT_EQ(full(d), "01.03.2016 00:30:00.000");
    d.subtractTime(1, 1, 1, 1, 0, 0, 0);  // one hour borrows a day, plus the day's amount
    EXPECT_EQ(full(d), "28.02.2016 23:30:00.000");
    d += 2;
    EXPECT_EQ(full(d), "01.03.2016 23:30:00.000");
    EXPECT_EQ(full(d - 1), "29.02.2016 23:30:00.000");
    // 1 March 2017 is 365 days on, so 366 reach 2 March.
    EXPECT_EQ(full(d + 366), "02.03.2017 23:30:00.000");
    d -= 1;
    EXPECT_EQ(d.totalMilliseconds(), SimpleDate(2016, 2, 29).dayNumberMilliseconds() + 23 * 3600000 + 30 * 60000);
    EXPECT_LT(at({2016, 1, 1, 0, 0, 0, 0}), at({2016, 1, 1, 0, 0, 0, 1}));
    EXPECT_EQ(at({2016, 1, 1, 24, 0, 0, 0}), at({2016, 1, 1, 0, 0, 0, 0}));  // hour 24 counts 0
    // Milliseconds are not reduced to a day: 86400000 of them count as one whole day more.
    EXPECT_EQ(at({2016, 1, 1, 0, 0, 0, 86400000}), at({2016, 1, 2, 0, 0, 0, 0}));
    // Neighbouring moments beyond the 64-bit millisecond range, which the 128-bit totals still
    // order.
    EXPECT_GT(at({999999999, 1, 1, 0, 0, 0, 0}), at({999999998, 12, 31, 23, 59, 59, 999}));
    const QubaDate copy(d);
    EXPECT_EQ(full(copy), full(d));
}

}  // namespace
}  // namespace quba::util
