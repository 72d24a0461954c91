// Calendar date values and their %-formatting (SimpleDate.h).
#include "util/SimpleDate.h"

#include <boost/lexical_cast.hpp>

#include "CheckedArithmetic.h"
#include "DayNumbers.h"
#include "util/Calendar.h"
#include "util/StringUtil.h"

namespace quba::util {
namespace {

// The width leaves out the sign: -44 at width 4 gives "-0044".
std::string padded(std::int32_t value, unsigned width) { return padNumber(toString(value), width); }

}  // namespace

SimpleDate::SimpleDate() : SimpleDate(currentClock().now()) {}

// Fields are stored without a range check, so 30 February or month 13 stay as given. The day
// number decides which day they stand for.
SimpleDate::SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day)
    : year_(year), month_(month), day_(day) {}

SimpleDate::SimpleDate(const LocalDateTime& reading) : SimpleDate(reading.year, reading.month, reading.day) {}

std::string SimpleDate::format(const std::string& pattern) const {
    const std::string day = padded(day_, 2);
    const std::string month = padded(month_, 2);
    const std::string shortYear = padded(year_ % 100, 2);
    const std::string year = padded(year_, 4);
    // The placeholders are replaced one after another over the whole text. The inserted values
    // consist of digits, dots and minus signs, so a later pass finds no placeholder in them.
    std::string result = replaceAll(pattern, "%C", padded(year_ / 100, 2));
    result = replaceAll(result, "%d", day);
    result = replaceAll(result, "%D", day + "." + month + "." + shortYear);
    // The month without padding. The full name is needed because the member toString() hides the
    // free function here.
    result = replaceAll(result, "%e", quba::util::toString(month_));
    result = replaceAll(result, "%F", day + "." + month + "." + year);
    result = replaceAll(result, "%m", month);
    result = replaceAll(result, "%y", shortYear);
    return replaceAll(result, "%Y", year);
}

std::string SimpleDate::toString() const { return format("%F"); }

std::int64_t SimpleDate::dayNumber() const { return dayNumberOf(year_, month_, day_); }

std::int64_t SimpleDate::dayNumberMilliseconds() const { return dayNumberMillisecondsOf(year_, month_, day_); }

// The sum is made in 64 bits because day_ may hold any 32-bit value.
std::int64_t SimpleDate::dayOfYear() const { return std::int64_t{daysBeforeMonth(month_, year_)} + day_; }

// The shared path for adding and subtracting: turn the date into a count, move it, turn it back.
// The checked step throws before setFromMilliseconds runs, so an overflow leaves the date as it
// was.
void SimpleDate::moveByMilliseconds(std::int64_t amount, bool forward) {
    const std::int64_t count = dayNumberMilliseconds();
    setFromMilliseconds(forward ? checked::add(count, amount) : checked::subtract(count, amount));
}

SimpleDate& SimpleDate::addDays(std::int32_t days) {
    moveByMilliseconds(daysToMilliseconds(days), true);
    return *this;
}

SimpleDate& SimpleDate::subtractDays(std::int32_t days) {
    moveByMilliseconds(daysToMilliseconds(days), false);
    return *this;
}

SimpleDate& SimpleDate::addDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    moveByMilliseconds(dayNumberMillisecondsOf(year, month, day), true);
    return *this;
}

SimpleDate& SimpleDate::subtractDate(std::int32_t year, std::int32_t month, std::int32_t day) {
    moveByMilliseconds(dayNumberMillisecondsOf(year, month, day), false);
    return *this;
}

SimpleDate& SimpleDate::operator+=(std::int32_t days) { return addDays(days); }
SimpleDate& SimpleDate::operator-=(std::int32_t days) { return subtractDays(days); }

// The fields are passed by value, so adding a date to itself still uses the old ones.
SimpleDate& SimpleDate::operator+=(const SimpleDate& other) { return addDate(other.year_, other.month_, other.day_); }

SimpleDate& SimpleDate::operator-=(const SimpleDate& other) {
    return subtractDate(other.year_, other.month_, other.day_);
}

// Works on a copy, so this date keeps its value.
SimpleDate SimpleDate::operator+(std::int32_t days) const { return SimpleDate(*this) += days; }
SimpleDate SimpleDate::operator-(std::int32_t days) const { return SimpleDate(*this) -= days; }

SimpleDate SimpleDate::operator+(const SimpleDate& other) const { return SimpleDate(*this) += other; }

SimpleDate SimpleDate::operator-(const SimpleDate& other) const { return SimpleDate(*this) -= other; }

void SimpleDate::setFromMilliseconds(std::int64_t milliseconds) {
    // The amounts moved by in this class are whole days, so the division is exact for them.
    days::dateOf(milliseconds / kMillisecondsPerDay, year_, month_, day_);
}

void SimpleDate::parse(const std::string& text) {
    // A copy, because cutAtFirst takes the parts off its front.
    std::string rest(text);
    const std::string day = cutAtFirst(rest, '.');
    const std::string month = cutAtFirst(rest, '.');
    // All three converted before any field changes.
    const auto d = boost::lexical_cast<std::int32_t>(day);
    const auto m = boost::lexical_cast<std::int32_t>(month);
    // The year is all that remains after the second dot: "1.2.-44" gives -44, while "31.01."
    // leaves an empty text and throws.
    const auto y = boost::lexical_cast<std::int32_t>(rest);
    day_ = d;
    month_ = m;
    year_ = y;
}

// Compares the day and not the fields, so 30.02.2016 equals 01.03.2016.
bool SimpleDate::operator==(const SimpleDate& other) const { return dayNumber() == other.dayNumber(); }

std::strong_ordering SimpleDate::operator<=>(const SimpleDate& other) const {
    // Day numbers instead of milliseconds keep years such as 999999999 comparable, whose
    // millisecond count would overflow.
    return dayNumber() <=> other.dayNumber();
}

}  // namespace quba::util
