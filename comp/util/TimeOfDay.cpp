// Time of day and time zone (TimeOfDay.h).
#include "util/TimeOfDay.h"

#include <ctime>
#include <mutex>

#include "util/Clock.h"

namespace quba::util {

// A null argument also returns 0 and leaves the time as it was, so the result does not tell
// whether anything was written.
int fileTimeToTimeOfDay(TimeOfDayValue* time, const FileTime* fileTime) {
    if (time == nullptr || fileTime == nullptr) return 0;
    // 128 bits, so that no file time overflows the shift to 1970.
    const __int128 microseconds = (static_cast<__int128>(fileTime->ticks) - kFileTimeOfUnixEpoch) / 10;
    // Division and remainder both cut toward zero: -1500000 microseconds give -1 second and
    // -500000 microseconds.
    time->seconds = static_cast<std::int64_t>(microseconds / 1000000);
    time->microseconds = static_cast<std::int32_t>(microseconds % 1000000);
    return 0;
}

int getTimeOfDay(TimeOfDayValue* time, TimeZoneValue* zone) {
    if (time != nullptr) {
        const FileTime now{currentClock().fileTimeNow()};
        fileTimeToTimeOfDay(time, &now);
    }
    if (zone != nullptr) {
        static std::once_flag zoneRead;
        // tzset fills the C globals timezone and daylight, so it must run before they are read. It
        // runs once, so this function does not pick up a later change of TZ.
        std::call_once(zoneRead, [] { tzset(); });
        // The global counts seconds west of UTC.
        zone->minutesWest = static_cast<std::int32_t>(timezone / 60);
        zone->daylight = daylight;
    }
    return 0;
}

}  // namespace quba::util
