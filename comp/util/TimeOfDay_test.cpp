/*
 * Checks the split of file times, counted in 100-nanosecond ticks, into seconds and microseconds
 * since 1970, and the reading of clock and zone. Fixed clocks stand in for the real one, so the
 * expected times are exact. The zone is compared with the C library's own globals, so the tests do
 * not depend on where they run.
 */
#include "util/TimeOfDay.h"

#include <ctime>

#include <gtest/gtest.h>

#include "util/Clock.h"

namespace quba::util {
namespace {

// The ticks from 1601 to 1970, 11644473600 seconds times 10000000. The test keeps its own copy, so
// a wrong constant in the tested code would show.
constexpr std::int64_t kUnixEpoch = 116444736000000000;

class FileTimeClock : public IClock {
public:
    explicit FileTimeClock(std::int64_t ticks) : ticks_(ticks) {}
    LocalDateTime now() const override { return {}; }
    std::int64_t fileTimeNow() const override { return ticks_; }

private:
    std::int64_t ticks_;
};

TEST(TimeOfDay, ConvertsFileTimes) {
    struct Case {
        std::int64_t ticks;
        std::int64_t seconds;
        std::int32_t microseconds;
    };
    const Case cases[] = {
        {kUnixEpoch, 0, 0},
        {kUnixEpoch + 15, 0, 1},  // 1.5 microseconds, truncated
        {kUnixEpoch + 14516064001234567, 1451606400, 123456},
        // 19 January 2038 03:14:08 UTC and later: 64-bit seconds, no wrap.
        {kUnixEpoch + 21474836480000000, 2147483648, 0},
        {kUnixEpoch + 253402300799LL * 10000000, 253402300799, 0},
        // Before 1970: truncated toward zero, the rest negative.
        {kUnixEpoch - 15000005, -1, -500000},
        {0, -11644473600, 0},
    };
    for (const Case& c : cases) {
        TimeOfDayValue value;
        const FileTime fileTime{c.ticks};
        EXPECT_EQ(fileTimeToTimeOfDay(&value, &fileTime), 0);
        EXPECT_EQ(value.seconds, c.seconds) << c.ticks;
        EXPECT_EQ(value.microseconds, c.microseconds) << c.ticks;
    }
    // Values other than zero reveal any write that should not happen when the file time is null.
    TimeOfDayValue untouched{7, 8};
    EXPECT_EQ(fileTimeToTimeOfDay(&untouched, nullptr), 0);
    EXPECT_EQ(untouched.seconds, 7);
    EXPECT_EQ(fileTimeToTimeOfDay(nullptr, nullptr), 0);
}

TEST(TimeOfDay, ReadsTheClockAndTheZone) {
    // The offset is 2147483648.123456 seconds, one second more than a signed 32-bit count can
    // hold.
    const FileTimeClock clock(kUnixEpoch + 21474836481234560);
    const ClockOverride override(clock);
    TimeOfDayValue value;
    // Both fields start at an unlikely value, so a field left unset would fail the comparisons
    // below.
    TimeZoneValue zone{12345, 12345};
    EXPECT_EQ(getTimeOfDay(&value, &zone), 0);
    EXPECT_EQ(value.seconds, 2147483648);
    EXPECT_EQ(value.microseconds, 123456);
    // Makes sure the globals are set before they serve as the expected values.
    tzset();
    EXPECT_EQ(zone.minutesWest, timezone / 60);
    EXPECT_EQ(zone.daylight, daylight);
    TimeZoneValue onlyZone{1, 1};
    EXPECT_EQ(getTimeOfDay(nullptr, &onlyZone), 0);
    EXPECT_EQ(onlyZone.minutesWest, zone.minutesWest);
    EXPECT_EQ(getTimeOfDay(nullptr, nullptr), 0);
}

// A clock that only gives the local reading: its file time is that reading taken as local
// time, so fakes written before the file time existed stay deterministic.
class LocalOnlyClock : public IClock {
public:
    LocalDateTime now() const override { return {2016, 7, 1, 12, 0, 0, 250}; }
};

TEST(TimeOfDay, DefaultFileTimeFollowsTheLocalReading) {
    const LocalOnlyClock clock;
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so 116 and 6 mean July 2016, the reading
    // of the clock above.
    local.tm_year = 116;
    local.tm_mon = 6;
    local.tm_mday = 1;
    local.tm_hour = 12;
    // A negative value lets mktime work out whether summer time applies on that day.
    local.tm_isdst = -1;
    const std::int64_t seconds = std::mktime(&local);
    // Seconds become milliseconds, the clock's 250 are added, and 10000 ticks make one
    // millisecond.
    EXPECT_EQ(clock.fileTimeNow(), (seconds * 1000 + 250) * 10000 + kUnixEpoch);
}

}  // namespace
}  // namespace quba::util
