// System clock and the process-wide clock override (Clock.h).
#include "util/Clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace quba::util {
namespace {

class SystemClock : public IClock {
public:
    LocalDateTime now() const override {
        using namespace std::chrono;
        const system_clock::time_point instant = system_clock::now();
        // floor rounds down even before 1970, which keeps the milliseconds taken from the
        // difference between 0 and 999; truncation would make them negative there.
        const auto seconds = floor<std::chrono::seconds>(instant);
        const std::time_t calendar = system_clock::to_time_t(seconds);
        std::tm local{};
        localtime_r(&calendar, &local);
        LocalDateTime result;
        result.year = local.tm_year + 1900;
        result.month = local.tm_mon + 1;
        result.day = local.tm_mday;
        result.hour = local.tm_hour;
        result.minute = local.tm_min;
        result.second = local.tm_sec;
        result.millisecond = static_cast<std::int32_t>(duration_cast<milliseconds>(instant - seconds).count());
        return result;
    }

    std::chrono::steady_clock::time_point steadyNow() const override { return std::chrono::steady_clock::now(); }

    std::int64_t fileTimeNow() const override {
        using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::chrono::duration_cast<Ticks>(sinceEpoch).count() + kFileTimeOfUnixEpoch;
    }
};

// Null means that no override is in force and currentClock falls back to the system clock.
std::atomic<const IClock*> installedClock{nullptr};

}  // namespace

// Derives the file time from now(), so a clock that supplies its own local time gets a matching
// one without overriding this. mktime reads the fields as local time.
std::int64_t IClock::fileTimeNow() const {
    const LocalDateTime reading = now();
    std::tm local{};
    local.tm_year = reading.year - 1900;
    local.tm_mon = reading.month - 1;
    local.tm_mday = reading.day;
    local.tm_hour = reading.hour;
    local.tm_min = reading.minute;
    local.tm_sec = reading.second;
    // -1 lets mktime work out whether daylight saving time applies, as the reading does not say.
    local.tm_isdst = -1;
    const std::int64_t seconds = std::mktime(&local);
    // Milliseconds times 10000 give units of 100 nanoseconds, the same as Ticks above.
    return (seconds * 1000 + reading.millisecond) * 10000 + kFileTimeOfUnixEpoch;
}

const IClock& systemClock() {
    static const SystemClock clock;
    return clock;
}

const IClock& currentClock() {
    const IClock* clock = installedClock.load();
    return clock != nullptr ? *clock : systemClock();
}

// Only the address is kept, so the clock must outlive the override. Nested overrides must end in
// reverse order, because each puts back the clock it found.
ClockOverride::ClockOverride(const IClock& clock) : previous_(installedClock.exchange(&clock)) {}

ClockOverride::~ClockOverride() { installedClock.store(previous_); }

}  // namespace quba::util
