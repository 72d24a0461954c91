// Calendar and clock arithmetic on plain numbers, the base of the SimpleDate, SimpleTime and
// QubaDate operations. Dates follow the proleptic Gregorian calendar: 1 January of the year 1
// has day number 1. Millisecond counts of whole dates are 64-bit; a count that leaves 64 bits
// throws boost::numeric::positive_overflow or negative_overflow and never wraps. Stateless.
#pragma once

#include <cstdint>

namespace quba::util {

inline constexpr std::int64_t kMillisecondsPerDay = 86400000;

// True for years above 0 divisible by 4, and not by 100 unless by 400.
bool isLeapYear(std::int32_t year);
// The days of months 1 to month - 1 of the year (0 for months below 2; months above 12
// count the whole year).
std::int32_t daysBeforeMonth(std::int32_t month, std::int32_t year);
// The month of the day that lies `daysElapsed` days after 1 January; 12 past the year.
std::int32_t monthOfDayOfYear(std::int32_t daysElapsed, std::int32_t year);

// 365 * (y - 1) + (y - 1) / 4 - (y - 1) / 100 + (y - 1) / 400 + daysBeforeMonth + day.
std::int64_t dayNumberOf(std::int32_t year, std::int32_t month, std::int32_t day);
// dayNumberOf times kMillisecondsPerDay; throws past 64 bits.
std::int64_t dayNumberMillisecondsOf(std::int32_t year, std::int32_t month, std::int32_t day);
// Multiplied by kMillisecondsPerDay (throws past 64 bits); divided by it, truncating.
std::int64_t daysToMilliseconds(std::int64_t days);
std::int64_t millisecondsToDays(std::int64_t milliseconds);

// second + 60 * minute + 3600 * hour, each part counted only when in range (second and
// minute 0 to 59, hour 0 to 23).
std::int32_t secondsOf(std::int32_t hour, std::int32_t minute, std::int32_t second);
// millisecond + 1000 * secondsOf, in 64 bits; the millisecond counts whatever its value.
std::int64_t millisecondsOf(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond);
// The clock fields of a millisecond of the day; all four 0 outside 0 to 86399999.
void splitMilliseconds(std::int64_t milliseconds, std::int32_t& hour, std::int32_t& minute, std::int32_t& second,
                       std::int32_t& millisecond);
// splitMilliseconds of seconds * 1000 (in 64 bits), without the millisecond.
void splitSeconds(std::int32_t seconds, std::int32_t& hour, std::int32_t& minute, std::int32_t& second);

}  // namespace quba::util
