// Time-of-day values and their %-formatting (SimpleTime.h).
#include "util/SimpleTime.h"

#include <boost/lexical_cast.hpp>

#include "util/Calendar.h"
#include "util/StringUtil.h"

namespace quba::util {
namespace {

// Converts through the free toString; inside the class that name finds the member toString()
// instead, so the helper stands outside it. A sign is not counted in the width: -5 at width 2
// becomes -05.
std::string padded(std::int32_t value, unsigned width) { return padNumber(toString(value), width); }

}  // namespace

// The clock is read once and the reading handed on, so the four fields belong to the same instant.
SimpleTime::SimpleTime() : SimpleTime(currentClock().now()) {}

// Fields are stored as given, with no range check and no carry.
SimpleTime::SimpleTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond)
    : millisecond_(millisecond), second_(second), minute_(minute), hour_(hour) {}

SimpleTime::SimpleTime(const LocalDateTime& reading)
    : SimpleTime(reading.hour, reading.minute, reading.second, reading.millisecond) {}

// Runs one replaceAll pass per placeholder over the result of the pass before. The inserted values
// hold no percent sign, so no pass brings in a new placeholder. Unknown placeholders stay as they
// are, and there is no escape for a percent sign. With 00:05:09, "%r" gives "12:05:09 am" and "%R"
// gives "00:05".
std::string SimpleTime::format(const std::string& pattern) const {
    // The 12-hour clock has no zero: 0 and 12 both show as 12, and 13 shows as 1.
    const std::int32_t hour12 = hour_ == 0 ? 12 : (hour_ > 12 ? hour_ - 12 : hour_);
    const std::string hour = padded(hour_, 2);
    const std::string hourOf12 = padded(hour12, 2);
    const std::string minute = padded(minute_, 2);
    const std::string second = padded(second_, 2);
    // Noon counts as pm, so 12:00 with "%I %p" gives "12 pm".
    const std::string amPm = hour_ >= 0 && hour_ <= 11 ? "am" : "pm";
    std::string result = replaceAll(pattern, "%H", hour);
    result = replaceAll(result, "%I", hourOf12);
    result = replaceAll(result, "%M", minute);
    result = replaceAll(result, "%p", amPm);
    result = replaceAll(result, "%r", hourOf12 + ":" + minute + ":" + second + " " + amPm);
    result = replaceAll(result, "%R", hour + ":" + minute);
    result = replaceAll(result, "%S", second);
    result = replaceAll(result, "%T", hour + ":" + minute + ":" + second);
    return replaceAll(result, "%X", padded(millisecond_, 3));
}

std::string SimpleTime::toString() const { return format("%T"); }

std::int64_t SimpleTime::millisecondsOfDay() const { return millisecondsOf(hour_, minute_, second_, millisecond_); }

std::int32_t SimpleTime::secondsOfDay() const { return secondsOf(hour_, minute_, second_); }

// Adds in milliseconds, keeps the remainder as the new time and returns the whole days carried.
// 23:30 plus 1 hour is 88200000 ms, which leaves 00:30 and returns 1.
std::int32_t SimpleTime::addTime(std::int32_t hour, std::int32_t minute, std::int32_t second,
                                 std::int32_t millisecond) {
    // Both terms lie within about 2^31 milliseconds, so the 64-bit sum never overflows.
    const std::int64_t total = millisecondsOf(hour, minute, second, millisecond) + millisecondsOfDay();
    setFromMilliseconds(total % kMillisecondsPerDay);
    return static_cast<std::int32_t>(total / kMillisecondsPerDay);
}

// Returns the days as zero or a negative number when the result falls before midnight. 00:30 minus
// 1 hour is -1800000 ms: the quotient is 0 and the rest negative, so one day is borrowed, the time
// becomes 23:30 and -1 is returned.
std::int32_t SimpleTime::subtractTime(std::int32_t hour, std::int32_t minute, std::int32_t second,
                                      std::int32_t millisecond) {
    const std::int64_t difference = millisecondsOfDay() - millisecondsOf(hour, minute, second, millisecond);
    // Floored: a negative difference borrows whole days and counts back from midnight.
    std::int64_t days = difference / kMillisecondsPerDay;
    std::int64_t rest = difference % kMillisecondsPerDay;
    // The C++ remainder takes the sign of the dividend, so a negative difference has to be lifted
    // back into the day.
    if (rest < 0) {
        rest += kMillisecondsPerDay;
        --days;
    }
    setFromMilliseconds(rest);
    return static_cast<std::int32_t>(days);
}

// The day count is dropped, so 23:00 plus 02:00 is simply 01:00. The fields go over by value,
// which keeps `t += t` correct.
SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
    addTime(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
    subtractTime(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

SimpleTime SimpleTime::operator+(const SimpleTime& other) const {
    SimpleTime result(*this);
    return result += other;
}

SimpleTime SimpleTime::operator-(const SimpleTime& other) const {
    SimpleTime result(*this);
    return result -= other;
}

void SimpleTime::setFromMilliseconds(std::int64_t milliseconds) {
    splitMilliseconds(milliseconds, hour_, minute_, second_, millisecond_);
}

// Whole seconds carry no fraction, so the old milliseconds must be cleared here.
void SimpleTime::setFromSeconds(std::int32_t seconds) {
    splitSeconds(seconds, hour_, minute_, second_);
    millisecond_ = 0;
}

// Takes the text apart from the right: seconds, then minutes, then the hour. "12:34" fails,
// because 34 becomes the seconds, 12 the minutes and nothing is left for the hour. A failed
// conversion throws boost::bad_lexical_cast and leaves the object unchanged.
void SimpleTime::parse(const std::string& text) {
    std::string rest(text);
    const std::string second = cutAfterLast(rest, ':');
    const std::string minute = cutAfterLast(rest, ':');
    // Just the last two characters count as the hour, so a date in front is ignored: "01.02.2016
    // 10" yields "10".
    const std::string hour = cutRight(rest, 2);
    // All three converted before any field changes.
    const auto h = boost::lexical_cast<std::int32_t>(hour);
    const auto m = boost::lexical_cast<std::int32_t>(minute);
    const auto s = boost::lexical_cast<std::int32_t>(second);
    hour_ = h;
    minute_ = m;
    second_ = s;
    millisecond_ = 0;
}

// Compares the total, not field by field, so 1:60:00 equals 2:00:00. It is written out because a
// hand-written <=> does not supply ==; both must use the same measure.
bool SimpleTime::operator==(const SimpleTime& other) const { return millisecondsOfDay() == other.millisecondsOfDay(); }

std::strong_ordering SimpleTime::operator<=>(const SimpleTime& other) const {
    return millisecondsOfDay() <=> other.millisecondsOfDay();
}

}  // namespace quba::util
