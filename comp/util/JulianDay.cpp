// Julian day numbers of Gregorian dates and back (JulianDay.h).
#include "util/JulianDay.h"

namespace quba::util {

std::int64_t julianDayNumber(const CivilDate& date) {
    // a is 1 for January and February, which then count as months 10 and 11 of the year before.
    // With March as month 0, the leap day comes last.
    const std::int64_t a = (14 - date.month) / 12;
    const std::int64_t y = date.year + 4800 - a;
    const std::int64_t m = date.month + 12 * a - 3;
    return date.day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

CivilDate civilDate(std::int64_t julianDay) {
    const std::int64_t a = julianDay + 32044;
    const std::int64_t b = (4 * a + 3) / 146097;
    const std::int64_t c = a - (146097 * b) / 4;
    const std::int64_t d = (4 * c + 3) / 1461;
    const std::int64_t e = c - (1461 * d) / 4;
    const std::int64_t m = (5 * e + 2) / 153;
    // m / 10 is 1 just for January and February: m = 10 gives 10 + 3 - 12 = month 1 of the next
    // year.
    return CivilDate{100 * b + d - 4800 + m / 10, m + 3 - 12 * (m / 10), e - (153 * m + 2) / 5 + 1};
}

// Year 0 counts as a leap year here, unlike in the 32-bit overload in Calendar.cpp, which accepts
// only years above 0.
bool isLeapYear(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::int32_t daysInMonth(std::int64_t month, bool leapYear) {
    static const std::int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && leapYear ? 29 : lengths[month - 1];
}

}  // namespace quba::util
