// The time-of-day call of other platforms: the current time as seconds and microseconds
// since 1 January 1970 UTC, and the local time zone's offset and daylight-saving flag. The
// time comes from currentClock() (Clock.h); the time-zone settings are read once per
// process, thread-safely. Both calls always return 0 and throw nothing.
#pragma once

#include <cstdint>

namespace quba::util {

struct TimeOfDayValue {
    std::int64_t seconds = 0;       // since 1970-01-01 00:00 UTC; 64 bits, so past 2038 too
    std::int32_t microseconds = 0;  // the rest, 0 to 999999 (negative before 1970)
};

struct TimeZoneValue {
    std::int32_t minutesWest = 0;  // minutes west of UTC (the local standard time)
    std::int32_t daylight = 0;     // nonzero when the zone has a daylight-saving time
};

// 100-nanosecond units since 1601-01-01 00:00 UTC.
struct FileTime {
    std::int64_t ticks = 0;
};

// Fills whichever of the two is given.
int getTimeOfDay(TimeOfDayValue* time, TimeZoneValue* zone);
// The file time as seconds and microseconds since 1970; nothing when either is absent.
int fileTimeToTimeOfDay(TimeOfDayValue* time, const FileTime* fileTime);

}  // namespace quba::util
