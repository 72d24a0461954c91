// Calendar arithmetic of the proleptic Gregorian calendar on Julian day numbers (1 January
// 2000 is day 2451545). Free functions without state that never throw; the conversions check
// no range, so any day number gives an answer (in 64 bits, so that no 32-bit year or day
// number overflows).
#pragma once

#include <cstdint>

namespace quba::util {

struct CivilDate {
    std::int64_t year;
    std::int64_t month;  // 1 to 12
    std::int64_t day;    // 1 to 31
};

// Day number of a valid date; for any other the result has no calendar meaning.
std::int64_t julianDayNumber(const CivilDate& date);

// The date of a day number; the inverse of julianDayNumber for every valid date.
CivilDate civilDate(std::int64_t julianDay);

bool isLeapYear(std::int64_t year);

// Number of days of the month, 0 for a month outside 1 to 12; February counts 29 days only
// when leapYear is set.
std::int32_t daysInMonth(std::int64_t month, bool leapYear);

}  // namespace quba::util
