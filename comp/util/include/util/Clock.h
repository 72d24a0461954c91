// The local wall clock and a steady clock for elapsed times, reached only through IClock so
// that tests put a fixed time in their place. SimpleDate, SimpleTime and QubaDate take their
// current values from currentClock(), and getTimeOfDay its file time.
//
// The system clock is stateless and thread-safe. A ClockOverride installs a caller-owned
// clock for the whole process until it goes out of scope; it is meant for tests, which
// install one at a time and keep the clock alive for the override's life.
#pragma once

#include <chrono>
#include <cstdint>

namespace quba::util {

// One reading of the local time, every field from the same instant.
struct LocalDateTime {
    std::int32_t year = 0;         // e.g. 2016
    std::int32_t month = 0;        // 1 to 12
    std::int32_t day = 0;          // 1 to 31
    std::int32_t hour = 0;         // 0 to 23
    std::int32_t minute = 0;       // 0 to 59
    std::int32_t second = 0;       // 0 to 60 (leap second)
    std::int32_t millisecond = 0;  // 0 to 999
};

// 1 January 1970 UTC as a file time.
inline constexpr std::int64_t kFileTimeOfUnixEpoch = 116444736000000000;

class IClock {
public:
    virtual ~IClock() = default;
    // The current local date and time, read once.
    virtual LocalDateTime now() const = 0;
    // A point on a monotonic time line with no relation to the date: only the difference of
    // two readings has a meaning, the time elapsed between them. By default the time stands
    // still at the line's start, for clocks that give only the date.
    virtual std::chrono::steady_clock::time_point steadyNow() const { return {}; }
    // The current time as a file time: 100-nanosecond units since 1 January 1601 UTC. By
    // default now() converted from local time (mktime); the system clock reads it directly.
    virtual std::int64_t fileTimeNow() const;
};

// The process's real clocks: std::chrono::system_clock converted with localtime_r, and
// std::chrono::steady_clock.
const IClock& systemClock();

// The clock installed by the innermost live ClockOverride, else systemClock().
const IClock& currentClock();

class ClockOverride {
public:
    explicit ClockOverride(const IClock& clock);
    ~ClockOverride();
    ClockOverride(const ClockOverride&) = delete;
    ClockOverride& operator=(const ClockOverride&) = delete;

private:
    const IClock* previous_;
};

}  // namespace quba::util
