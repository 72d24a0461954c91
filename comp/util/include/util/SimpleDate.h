// A plain calendar date (year, month, day) of 32-bit signed fields, stored unchanged: no
// setter checks a range and the formats print whatever is stored. Arithmetic works on the
// 64-bit millisecond count of the day number (Calendar.h) and throws
// boost::numeric::positive_overflow or negative_overflow where that count leaves 64 bits.
// A value type: copies share nothing. Not synchronised; one thread changes a value at a
// time. parse throws boost::bad_lexical_cast for a piece that is no integer.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "util/Clock.h"

namespace quba::util {

class SimpleDate {
public:
    // Today's local date, from one reading of currentClock().
    SimpleDate();
    SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day);
    // The date part of a clock reading.
    explicit SimpleDate(const LocalDateTime& reading);
    virtual ~SimpleDate() = default;

    SimpleDate(const SimpleDate&) = default;
    SimpleDate& operator=(const SimpleDate&) = default;

    std::int32_t getYear() const { return year_; }
    std::int32_t getMonth() const { return month_; }
    std::int32_t getDay() const { return day_; }
    void setYear(std::int32_t year) { year_ = year; }
    void setMonth(std::int32_t month) { month_ = month; }
    void setDay(std::int32_t day) { day_ = day; }

    // dayNumberOf and dayNumberMillisecondsOf (Calendar.h) of the fields.
    std::int64_t dayNumber() const;
    std::int64_t dayNumberMilliseconds() const;
    // daysBeforeMonth + day.
    std::int64_t dayOfYear() const;

    SimpleDate& addDays(std::int32_t days);
    SimpleDate& subtractDays(std::int32_t days);
    // A date as an amount counts as its day number: (1, 1, d) stands for d days.
    SimpleDate& addDate(std::int32_t year, std::int32_t month, std::int32_t day);
    SimpleDate& subtractDate(std::int32_t year, std::int32_t month, std::int32_t day);
    SimpleDate& operator+=(std::int32_t days);
    SimpleDate& operator-=(std::int32_t days);
    SimpleDate& operator+=(const SimpleDate& other);
    SimpleDate& operator-=(const SimpleDate& other);
    SimpleDate operator+(std::int32_t days) const;
    SimpleDate operator-(std::int32_t days) const;
    SimpleDate operator+(const SimpleDate& other) const;
    SimpleDate operator-(const SimpleDate& other) const;

    // The date whose day number is the count divided by one day (truncating).
    void setFromMilliseconds(std::int64_t milliseconds);
    // "dd.mm.yyyy": the day before the first '.', the month before the next, the rest the
    // year. Throws, changing nothing, for a piece that is no 32-bit integer.
    void parse(const std::string& text);

    // By day number.
    bool operator==(const SimpleDate& other) const;
    std::strong_ordering operator<=>(const SimpleDate& other) const;

    // A copy of `pattern` with "%C", "%d", "%D", "%e", "%F", "%m", "%y" and "%Y" replaced,
    // in this order, at every occurrence; everything else is copied unchanged. "%e" gives
    // the month without zero-filling.
    std::string format(const std::string& pattern) const;
    // The date as "%F" gives it: day.month.year, e.g. "31.01.2016".
    std::string toString() const;

protected:
    // The date whose millisecond count is this one's plus (minus) `amount`.
    void moveByMilliseconds(std::int64_t amount, bool forward);

private:
    std::int32_t year_;
    std::int32_t month_;
    std::int32_t day_;
};

}  // namespace quba::util
