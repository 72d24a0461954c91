// Day numbers and years. A day number is the Julian day number of the proleptic
// Gregorian calendar (1 January 2000 is 2451545), the scale on which the rule
// values store dates; -2 marks an invalid date wherever a function returns a day
// number instead of throwing.
//
// Free functions without state. aktuellesJahr reads the local clock through
// quba::util::currentClock() ("util/Clock.h"); every function that depends on it
// also has a form that takes the current year, for tests and for callers that fix
// the date.
#pragma once

#include <cstdint>
#include <string>

namespace tarvelrules_33_0 {

struct DatumText;

using Tagesnummer = int32_t;
constexpr Tagesnummer UNGUELTIGE_TAGESNUMMER = -2;

struct Kalenderdatum {
    int32_t jahr;
    int32_t monat;
    int32_t tag;
};

// Day number of the date, -2 when the calendar rejects it (day beyond the month,
// month outside 1..12, year outside the calendar's range 1400..9999).
Tagesnummer tagesnummer(int32_t tag, int32_t monat, int32_t jahr);

// Day number of the date; throws std::runtime_error when the calendar rejects it.
Tagesnummer tagesnummerGeprueft(int32_t tag, int32_t monat, int32_t jahr);

Kalenderdatum zerlegeTagesnummer(Tagesnummer tagesnummer);

Tagesnummer letzterTagDesMonats(Tagesnummer tagesnummer);

// parseDatum of the text, then the day of month of the last day of that month as
// a two-digit text ("28" to "31"). Throws what parseDatum throws.
std::string letzterTagText(const DatumText& datum);

bool istSchaltjahr(int32_t jahr);

// Number of days of the month; February counts 29 days only when schaltjahr is set.
int32_t tageImMonat(int32_t monat, bool schaltjahr);

// The year of today's local date.
int32_t aktuellesJahr();

// A two-digit year in the current century, or in the previous one when it would
// lie after the current year: in 2019, 19 gives 2019 and 20 gives 1920.
int32_t zweistelligesJahr(int32_t jj);
int32_t zweistelligesJahr(int32_t jj, int32_t aktJahr);

// Fixed-position test of a date text against a format with "dd", "MM", "yyyy" or
// "yy" (two-digit years relative to aktJahr). Never throws.
bool isGueltigesDatum(const std::string& text, const std::string& format);
bool isGueltigesDatum(const std::string& text, const std::string& format, int32_t aktJahr);

}  // namespace tarvelrules_33_0
