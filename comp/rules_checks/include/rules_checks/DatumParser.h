// Parsing and printing of date texts by their format. The pattern of a format is
// compiled once and taken from the process-wide pattern cache.
//
// Free functions without state of their own; safe from any thread (the pattern
// cache locks itself).
#pragma once

#include "rules_checks/DatumText.h"
#include "rules_checks/Tagesnummer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvelrules_33_0 {

class DatumBereichTeil;
class Pattern;

// One parsed date part: its letter ('d', 'M', 'y') and its value.
struct DatumsTeil {
    char buchstabe;
    uint16_t wert;

    bool operator==(const DatumsTeil& other) const = default;
};

// The regular expression of a format (anchored at both ends), from the cache:
// separators become "(.)", "MM" "([0-1][0-9])", "M" "([0-1]?[0-9])", "dd"
// "([0-3][0-9])", "d" "([0-3]?[0-9])", "yyyy" "([0-9]{4})".
std::string datumsMusterText(const std::string& format);
const Pattern& datumsMuster(const std::string& format);

// The numbers of the text's date parts; empty when the text does not fit the
// format, a separator differs from the format's, or a number exceeds 16 bits.
// Never throws.
std::vector<uint16_t> leseZahlen(const std::string& text, const std::string& format);

// The date parts in the order of the format; empty unless the text gives exactly
// one number per part of the format. Never throws.
std::vector<DatumsTeil> zerlegeDatum(const std::string& text, const std::string& format);

bool passtZumFormat(const DatumText& datum);

// The parsed parts over the given values for the parts that are absent.
Kalenderdatum werteMitVorgabe(const std::vector<DatumsTeil>& teile, Kalenderdatum vorgabe);

// Month 1..12, day within the month (29 February only with a known leap year),
// year 1400..9999; absent parts are not tested.
bool sindWerteGueltig(const std::vector<DatumsTeil>& teile);

// Strict parse: parts missing from the format default to day 1, month 1, year
// 1970. Throws std::runtime_error when the text does not fit the format or its
// values are not a valid date.
Tagesnummer parseDatumGeprueft(const DatumText& datum);

// Lenient parse with the same defaults and no validity test: a text that does not
// fit gives 1 January 1970; values the calendar rejects throw std::runtime_error.
// Use parseDatumGeprueft wherever a wrong text must not pass as a date.
Tagesnummer parseDatum(const DatumText& datum);

// The parts of the format in order, month and day always with two digits, the
// separator between them and once more at the end when the format ends with it.
std::string formatiereDatum(Tagesnummer tagesnummer, const std::string& format);

// The date completed with the year when its format has none, parsed strictly;
// -2 when it is not a valid date.
Tagesnummer parseDatumMitVZ(DatumText datum, int32_t jahr);

// The date completed with the year and, when the format lacks them, with month
// and day toward the given bound, parsed strictly; -2 when it is not a valid date.
Tagesnummer parseDatumMitVorgabe(DatumText datum, const DatumBereichTeil& teil, int32_t jahr);

// Reconciles trailing separators (only when `standard` is set) and then appends
// the year when `format` has day and month but no year.
void ergaenzeDatumstext(DatumText& datum, const std::string& format, bool standard, int32_t jahr);

}  // namespace tarvelrules_33_0
