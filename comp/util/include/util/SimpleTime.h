// A plain time of day (millisecond, second, minute, hour) of 32-bit signed fields, stored
// unchanged: no setter checks a range and the formats print whatever is stored. Arithmetic
// works on the millisecond of the day in 64 bits (Calendar.h) and reports whole days
// carried over midnight. A value type: copies share nothing. Not synchronised; one thread
// changes a value at a time. parse throws boost::bad_lexical_cast for a piece that is no
// integer.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "util/Clock.h"

namespace quba::util {

class SimpleTime {
public:
    // The current local time, all four fields from one reading of currentClock().
    SimpleTime();
    SimpleTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond);
    // The time part of a clock reading.
    explicit SimpleTime(const LocalDateTime& reading);
    virtual ~SimpleTime() = default;

    SimpleTime(const SimpleTime&) = default;
    SimpleTime& operator=(const SimpleTime&) = default;

    std::int32_t getMillisecond() const { return millisecond_; }
    std::int32_t getSecond() const { return second_; }
    std::int32_t getMinute() const { return minute_; }
    std::int32_t getHour() const { return hour_; }
    void setMillisecond(std::int32_t millisecond) { millisecond_ = millisecond; }
    void setSecond(std::int32_t second) { second_ = second; }
    void setMinute(std::int32_t minute) { minute_ = minute; }
    void setHour(std::int32_t hour) { hour_ = hour; }

    // millisecondsOf and secondsOf (Calendar.h) of the fields.
    std::int64_t millisecondsOfDay() const;
    std::int32_t secondsOfDay() const;

    // Adds the amount; the time becomes the sum modulo one day, and the days carried (the sum
    // divided by one day, truncating) are returned.
    std::int32_t addTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond);
    // Subtracts the amount; the time becomes the difference modulo one day counted forward
    // from midnight, and the whole days (negative for a borrow: 00:30 less one hour is 23:30
    // and -1) are returned.
    std::int32_t subtractTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond);
    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);
    SimpleTime operator+(const SimpleTime& other) const;
    SimpleTime operator-(const SimpleTime& other) const;

    // The four fields from splitMilliseconds (Calendar.h); 0:00:00.000 outside one day.
    void setFromMilliseconds(std::int64_t milliseconds);
    // Hour, minute and second from splitSeconds, millisecond 0.
    void setFromSeconds(std::int32_t seconds);
    // "hh:mm:ss": the second and the minute after the last two ':', the hour from the last two
    // characters before them; millisecond 0. Throws, changing nothing, for a piece that is no
    // 32-bit integer ('11:12', 'ab:11:12').
    void parse(const std::string& text);

    // By millisecondsOfDay.
    bool operator==(const SimpleTime& other) const;
    std::strong_ordering operator<=>(const SimpleTime& other) const;

    // A copy of `pattern` with "%H", "%I", "%M", "%p", "%r", "%R", "%S", "%T" and "%X"
    // replaced, in this order, at every occurrence; everything else is copied unchanged.
    std::string format(const std::string& pattern) const;
    // The time as "%T" gives it: hour:minute:second, e.g. "23:59:59".
    std::string toString() const;

private:
    std::int32_t millisecond_;
    std::int32_t second_;
    std::int32_t minute_;
    std::int32_t hour_;
};

}  // namespace quba::util
