// Day numbers in both directions for years of any 64-bit size, shared by the free calendar
// functions and SimpleDate (Calendar.h). Stateless.
#pragma once

#include <cstdint>

namespace quba::util::days {

// 365 * (year - 1) + (year - 1) / 4 - (year - 1) / 100 + (year - 1) / 400, truncating.
std::int64_t beforeYear(std::int64_t year);

// The date whose day number is `dayNumber`, so that dayNumberOf gives it back: the year is
// the largest whose 1 January has a day number not above it, found by arithmetic.
void dateOf(std::int64_t dayNumber, std::int32_t& year, std::int32_t& month, std::int32_t& day);

}  // namespace quba::util::days
