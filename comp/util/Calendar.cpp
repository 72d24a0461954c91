// Calendar and clock arithmetic on plain numbers (Calendar.h, DayNumbers.h).
#include "util/Calendar.h"

#include "CheckedArithmetic.h"
#include "DayNumbers.h"

namespace quba::util {
namespace {

// Row 0 holds a common year and row 1 a leap year, so the result of isLeapYear can serve as the
// index.
constexpr std::int32_t kMonthLengths[2][12] = {
    {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

const std::int32_t* monthLengthsOf(std::int32_t year) { return kMonthLengths[isLeapYear(year)]; }

// A negative value becomes a huge unsigned one (-1 turns into 4294967295), so one comparison
// rejects both ends.
bool inRange(std::int32_t value, std::uint32_t below) { return static_cast<std::uint32_t>(value) < below; }

}  // namespace

namespace days {

std::int64_t beforeYear(std::int64_t year) {
    // Whole years before this one. For 2016, y is 2015: 735475 + 503 - 20 + 5 = 735963, so 1
    // January 2016 is day 735964.
    const std::int64_t y = year - 1;
    return 365 * y + y / 4 - y / 100 + y / 400;
}

void dateOf(std::int64_t dayNumber, std::int32_t& year, std::int32_t& month, std::int32_t& day) {
    // 146097 days make 400 years; the estimate is off by at most a year or two.
    std::int64_t y = (dayNumber - 1) / 146097 * 400 + (dayNumber - 1) % 146097 * 400 / 146097 + 1;
    while (beforeYear(y) + 1 > dayNumber) --y;
    while (beforeYear(y + 1) + 1 <= dayNumber) ++y;
    year = static_cast<std::int32_t>(y);
    // Zero-based day of the year: day number 735964 gives 0, which becomes month 1, day 1 below.
    const auto elapsed = static_cast<std::int32_t>(dayNumber - beforeYear(y) - 1);
    month = monthOfDayOfYear(elapsed, year);
    day = elapsed - daysBeforeMonth(month, year) + 1;
}

}  // namespace days

bool isLeapYear(std::int32_t year) { return year > 0 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

std::int32_t daysBeforeMonth(std::int32_t month, std::int32_t year) {
    const std::int32_t* lengths = monthLengthsOf(year);
    std::int32_t sum = 0;
    // A month below 1 adds nothing; one past 12 stops at the whole year, so the table is not read
    // beyond its end.
    for (std::int32_t m = 1; m < month && m <= 12; ++m) sum += lengths[m - 1];
    return sum;
}

std::int32_t monthOfDayOfYear(std::int32_t daysElapsed, std::int32_t year) {
    const std::int32_t* lengths = monthLengthsOf(year);
    std::int32_t cumulative = 0;
    for (std::int32_t m = 1; m <= 12; ++m) {
        cumulative += lengths[m - 1];
        // The comparison is strict because the count is zero-based: with 31 elapsed days,
        // January's 31 is not greater, so the day falls in February. A negative count gives
        // January.
        if (cumulative > daysElapsed) return m;
    }
    return 12;
}

std::int64_t dayNumberOf(std::int32_t year, std::int32_t month, std::int32_t day) {
    return days::beforeYear(year) + daysBeforeMonth(month, year) + day;
}

std::int64_t dayNumberMillisecondsOf(std::int32_t year, std::int32_t month, std::int32_t day) {
    return daysToMilliseconds(dayNumberOf(year, month, day));
}

// Overflow surfaces as an exception here, and so also from dayNumberMillisecondsOf, which goes
// through this function.
std::int64_t daysToMilliseconds(std::int64_t days) { return checked::multiply(days, kMillisecondsPerDay); }

// Division truncates towards zero, so one millisecond before day 0 still gives 0, not -1.
std::int64_t millisecondsToDays(std::int64_t milliseconds) { return milliseconds / kMillisecondsPerDay; }

// A part out of range counts as zero without spoiling the others: 24:00:05 gives 5.
std::int32_t secondsOf(std::int32_t hour, std::int32_t minute, std::int32_t second) {
    return (inRange(second, 60) ? second : 0) + (inRange(minute, 60) ? 60 * minute : 0) +
           (inRange(hour, 24) ? 3600 * hour : 0);
}

std::int64_t millisecondsOf(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond) {
    return std::int64_t{millisecond} + 1000 * std::int64_t{secondsOf(hour, minute, second)};
}

void splitMilliseconds(std::int64_t milliseconds, std::int32_t& hour, std::int32_t& minute, std::int32_t& second,
                       std::int32_t& millisecond) {
    if (milliseconds < 0 || milliseconds >= kMillisecondsPerDay) {
        hour = minute = second = millisecond = 0;
        return;
    }
    const auto count = static_cast<std::int32_t>(milliseconds);
    hour = count / 3600000;
    minute = count % 3600000 / 60000;
    second = count % 60000 / 1000;
    millisecond = count % 1000;
}

void splitSeconds(std::int32_t seconds, std::int32_t& hour, std::int32_t& minute, std::int32_t& second) {
    std::int32_t millisecond = 0;
    splitMilliseconds(std::int64_t{seconds} * 1000, hour, minute, second, millisecond);
}

}  // namespace quba::util
