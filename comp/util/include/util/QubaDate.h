// A local date and time: a SimpleDate and a SimpleTime in one value. The current value
// reads the clock once, so date and time always belong to the same instant (also at
// midnight). Arithmetic on the 64-bit millisecond count throws
// boost::numeric::positive_overflow or negative_overflow where it leaves 64 bits; the texts
// parsed throw boost::bad_lexical_cast. A value type; not synchronised.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "util/SimpleDate.h"
#include "util/SimpleTime.h"

namespace quba::util {

// One date-time minus another: the sign and the amount in days and clock parts.
struct QubaDateDifference {
    bool positive = true;  // the first is not earlier than the second
    std::int32_t days = 0;
    std::int32_t hours = 0;
    std::int32_t seconds = 0;
    std::int32_t minutes = 0;
    std::int32_t milliseconds = 0;
};

class QubaDate : public SimpleDate, public SimpleTime {
public:
    // The current local date and time, from one reading of currentClock().
    QubaDate();
    explicit QubaDate(const LocalDateTime& reading);
    ~QubaDate() override = default;

    // The current date and time, then parse(text).
    explicit QubaDate(const std::string& text);

    QubaDate(const QubaDate&) = default;
    QubaDate& operator=(const QubaDate&) = default;

    // dayNumberMilliseconds of the date plus millisecondsOfDay of the time.
    std::int64_t totalMilliseconds() const;
    // This minus `other`. Throws boost::numeric::positive_overflow when the days do not fit in
    // 32 bits.
    QubaDateDifference difference(const QubaDate& other) const;

    QubaDate& operator+=(std::int32_t days);
    QubaDate& operator-=(std::int32_t days);
    QubaDate operator+(std::int32_t days) const;
    QubaDate operator-(std::int32_t days) const;

    // The time part first; the days it carries (or borrows) go into the date part's amount.
    void addTime(std::int32_t years, std::int32_t months, std::int32_t days, std::int32_t hours, std::int32_t minutes,
                 std::int32_t seconds, std::int32_t milliseconds);
    void subtractTime(std::int32_t years, std::int32_t months, std::int32_t days, std::int32_t hours,
                      std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds);

    // "dd.mm.yyyy hh:mm:ss": the text before the first blank through SimpleDate::parse, the
    // rest through SimpleTime::parse ("00:00:00" when empty). The date part is set before the
    // time text is read, so a bad time text leaves the new date with the old time.
    void parse(const std::string& text);

    // By the exact total milliseconds (never overflows).
    bool operator==(const QubaDate& other) const;
    std::strong_ordering operator<=>(const QubaDate& other) const;

    // "%c" replaced by toString(), then the time placeholders, then the date placeholders.
    std::string format(const std::string& pattern) const;
    // The time text, one blank, the date text: e.g. "09:08:07 03.04.2016".
    std::string toString() const;
};

// Sets all seven fields of `target` from a compact timestamp: up to four digits of year,
// then two each of month, day, hour, minute and second, read as "%4d%2d%2d%2d%2d%2d";
// fields after the first that does not match are 0, and so is the millisecond. Returns
// false, leaving `target` unchanged, when the text is empty or only white space.
bool parseQubaDate(const std::string& text, QubaDate& target);

}  // namespace quba::util
