// Date-time values, their formatting and the compact timestamp parser (QubaDate.h).
#include "util/QubaDate.h"

#include <boost/numeric/conversion/cast.hpp>
#include <cstdio>

#include "CheckedArithmetic.h"
#include "util/Calendar.h"
#include "util/StringUtil.h"

namespace quba::util {

// Date and time come from a single clock reading, so a value made around midnight cannot pair the
// old day with the new time.
QubaDate::QubaDate() : QubaDate(currentClock().now()) {}

QubaDate::QubaDate(const LocalDateTime& reading) : SimpleDate(reading), SimpleTime(reading) {}

// The clock reading only fills the fields first; parse then replaces them, with a missing time
// read as midnight.
QubaDate::QubaDate(const std::string& text) : QubaDate() { parse(text); }

// The checked sum throws when it leaves 64 bits. Comparisons must not throw, so they use
// exactTotal instead.
std::int64_t QubaDate::totalMilliseconds() const { return checked::add(dayNumberMilliseconds(), millisecondsOfDay()); }

// The sign goes into `positive` and the other fields hold the magnitude, so swapping the two dates
// changes only the flag. Equal dates count as positive.
QubaDateDifference QubaDate::difference(const QubaDate& other) const {
    const std::int64_t d = checked::subtract(totalMilliseconds(), other.totalMilliseconds());
    QubaDateDifference result;
    result.positive = d >= 0;
    // The magnitude in unsigned arithmetic, so that the most negative count has one too.
    const std::uint64_t magnitude = result.positive ? static_cast<std::uint64_t>(d) : 0 - static_cast<std::uint64_t>(d);
    // The cast throws when the day count does not fit 32 bits, instead of cutting it off.
    result.days = boost::numeric_cast<std::int32_t>(magnitude / kMillisecondsPerDay);
    splitMilliseconds(static_cast<std::int64_t>(magnitude % kMillisecondsPerDay), result.hours, result.minutes,
                      result.seconds, result.milliseconds);
    return result;
}

QubaDate& QubaDate::operator+=(std::int32_t days) {
    // Moves the date half only; the time of day stays as it is.
    addDays(days);
    return *this;
}

QubaDate& QubaDate::operator-=(std::int32_t days) {
    subtractDays(days);
    return *this;
}

QubaDate QubaDate::operator+(std::int32_t days) const { return QubaDate(*this) += days; }
QubaDate QubaDate::operator-(std::int32_t days) const { return QubaDate(*this) -= days; }

namespace {

// The millisecond count of the date amount (years, months, days): its day number, with the
// days in 64 bits so that a carried day cannot overflow them.
std::int64_t dateAmount(std::int32_t years, std::int32_t months, std::int64_t days) {
    // The amount is a day number and not a calendar step: (1, 1, d) stands for d days, so neither
    // a year nor a month is added as such.
    return checked::add(dayNumberMillisecondsOf(years, months, 0), daysToMilliseconds(days));
}

}  // namespace

void QubaDate::addTime(std::int32_t years, std::int32_t months, std::int32_t days, std::int32_t hours,
                       std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds) {
    // The time half moves first because it reports the whole days it ran over: 23:30 plus one hour
    // leaves 00:30 and carries 1, which joins the date amount.
    const std::int32_t carried = SimpleTime::addTime(hours, minutes, seconds, milliseconds);
    moveByMilliseconds(dateAmount(years, months, std::int64_t{days} + carried), true);
}

void QubaDate::subtractTime(std::int32_t years, std::int32_t months, std::int32_t days, std::int32_t hours,
                            std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds) {
    // Borrowed days come back as zero or a negative number: 00:30 less one hour gives 23:30 and
    // -1. Subtracting that -1 makes the date go back one day more.
    const std::int32_t returned = SimpleTime::subtractTime(hours, minutes, seconds, milliseconds);
    moveByMilliseconds(dateAmount(years, months, std::int64_t{days} - returned), false);
}

void QubaDate::parse(const std::string& text) {
    std::string date;
    std::string time;
    splitAtFirst(" ", text, date, time);
    // The date is stored before the time is converted, so a bad time text throws with the new date
    // already in place.
    SimpleDate::parse(date);
    SimpleTime::parse(time.empty() ? std::string("00:00:00") : time);
}

namespace {

// The exact millisecond count; 128 bits hold it for every field value.
__int128 exactTotal(const QubaDate& date) {
    return static_cast<__int128>(date.dayNumber()) * kMillisecondsPerDay + date.millisecondsOfDay();
}

}  // namespace

// Equality is about the moment and not the stored fields: 1000 milliseconds equal one second.
bool QubaDate::operator==(const QubaDate& other) const { return exactTotal(*this) == exactTotal(other); }

std::strong_ordering QubaDate::operator<=>(const QubaDate& other) const {
    return exactTotal(*this) <=> exactTotal(other);
}

std::string QubaDate::format(const std::string& pattern) const {
    // %c needs both halves, so it is expanded here, before the time and then the date replace
    // their own placeholders in the remaining text.
    const std::string withC = replaceAll(pattern, "%c", toString());
    return SimpleDate::format(SimpleTime::format(withC));
}

std::string QubaDate::toString() const { return SimpleTime::toString() + " " + SimpleDate::toString(); }

bool parseQubaDate(const std::string& text, QubaDate& target) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Each field reads at most its width of characters, so no conversion can overflow.
    if (std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &year, &month, &day, &hour, &minute, &second) == EOF) {
        return false;
    }
    // The target is written only from here on, so a false result leaves it untouched.
    target.setYear(year);
    target.setMonth(month);
    target.setDay(day);
    target.setHour(hour);
    target.setMinute(minute);
    target.setSecond(second);
    target.setMillisecond(0);
    return true;
}

}  // namespace quba::util
