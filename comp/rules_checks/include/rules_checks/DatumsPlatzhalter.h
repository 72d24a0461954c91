// DatumsPlatzhalter: one part of a date (year 'y', month 'M' or day 'd') together
// with the filler text that marks the part as unknown ("0000", "00", "00").
//
// Values; the three shared constants are constant-initialised and only read, so
// they are usable from any thread and during static initialisation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

struct DatumsPlatzhalter {
    char buchstabe;
    std::string_view fueller;

    // True when the placeholder's letter occurs in the text.
    bool kommtVorIn(const std::string& text) const;

    bool operator==(const DatumsPlatzhalter& other) const { return buchstabe == other.buchstabe; }

    static const DatumsPlatzhalter JAHR;
    static const DatumsPlatzhalter MONAT;
    static const DatumsPlatzhalter TAG;
};

inline constexpr DatumsPlatzhalter DatumsPlatzhalter::JAHR{'y', "0000"};
inline constexpr DatumsPlatzhalter DatumsPlatzhalter::MONAT{'M', "00"};
inline constexpr DatumsPlatzhalter DatumsPlatzhalter::TAG{'d', "00"};

// Ordered list of date parts, e.g. the display order of the presentation settings.
using Datumsreihenfolge = std::vector<DatumsPlatzhalter>;

// The year token appended when a year is added to a format.
inline constexpr std::string_view JAHR_TOKEN = "yyyy";

// 'J' gives the year, 'M' the month, 'T' the day; any other letter throws
// std::runtime_error "Unerlaubte Eingabe <letter>".
const DatumsPlatzhalter& platzhalterFuer(char buchstabe);

}  // namespace tarvelrules_33_0
