// QIMDate: a calendar-day value of rule code. The day number is the Julian day number, the day
// count that Boost.Date_Time stores for a Gregorian date; KEIN_DATUM (-2 read as signed, the
// library's not-a-date value) means that there is no valid date. Two marks: `Leer` (the field has
// no value) and `Unbestimmt` (the field instance cannot be resolved). Plain value type.
#pragma once

#include <cstdint>

namespace tarvelrules_33_0 {

class QIMDate {
public:
    static constexpr uint32_t KEIN_DATUM = 0xFFFFFFFEu;

    explicit QIMDate(uint32_t tagNummer, bool leer = false, bool unbestimmt = false) noexcept
        : tagNummer_(tagNummer), leer_(leer), unbestimmt_(unbestimmt) {}
    QIMDate(const QIMDate&) = default;
    QIMDate& operator=(const QIMDate&) = default;
    virtual ~QIMDate();

    uint32_t getTagNummer() const noexcept { return tagNummer_; }
    bool isLeer() const noexcept { return leer_; }
    bool isUnbestimmt() const noexcept { return unbestimmt_; }
    bool hatGueltigesDatum() const noexcept { return tagNummer_ != KEIN_DATUM; }

    // Equality of the day numbers; the marks are ignored.
    bool operator==(const QIMDate& other) const noexcept { return tagNummer_ == other.tagNummer_; }

private:
    uint32_t tagNummer_;
    bool leer_;
    bool unbestimmt_;
};

}  // namespace tarvelrules_33_0
