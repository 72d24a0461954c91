/*
 * Converts between calendar dates and Julian day numbers and answers questions about month
 * lengths, leap years and two-digit years. tagesnummerGeprueft holds the range rules, and the
 * other functions here that produce a day number go through it. isGueltigesDatum stands apart: it
 * reads digits at fixed positions instead of using the parser's pattern. The current year comes
 * from currentClock, so a replaced clock changes the results that depend on it.
 */
#include "rules_checks/Tagesnummer.h"

#include "rules_checks/DatumParser.h"
#include "rules_checks/DatumText.h"
#include "util/Clock.h"
#include "util/JulianDay.h"

#include <exception>
#include <stdexcept>

namespace tarvelrules_33_0 {

Tagesnummer tagesnummerGeprueft(int32_t tag, int32_t monat, int32_t jahr) {
    if (jahr < 1400 || jahr > 9999) {
        throw std::runtime_error("Year is out of valid range: 1400..9999");
    }
    if (monat < 1 || monat > 12) {
        throw std::runtime_error("Month number is out of range 1..12");
    }
    // The month has to be checked before this, as it selects the month length.
    if (tag < 1 || tag > tageImMonat(monat, istSchaltjahr(jahr))) {
        throw std::runtime_error("Day of month is not valid for year");
    }
    return static_cast<Tagesnummer>(quba::util::julianDayNumber({jahr, monat, tag}));
}

Tagesnummer tagesnummer(int32_t tag, int32_t monat, int32_t jahr) {
    try {
        return tagesnummerGeprueft(tag, monat, jahr);
    } catch (const std::exception&) {
        return UNGUELTIGE_TAGESNUMMER;
    }
}

Kalenderdatum zerlegeTagesnummer(Tagesnummer tagesnummer) {
    const quba::util::CivilDate datum = quba::util::civilDate(tagesnummer);
    return Kalenderdatum{static_cast<int32_t>(datum.year), static_cast<int32_t>(datum.month),
                         static_cast<int32_t>(datum.day)};
}

Tagesnummer letzterTagDesMonats(Tagesnummer tagesnummer) {
    const Kalenderdatum datum = zerlegeTagesnummer(tagesnummer);
    return tagesnummerGeprueft(tageImMonat(datum.monat, istSchaltjahr(datum.jahr)), datum.monat, datum.jahr);
}

// Uses the lenient parse, so a text that does not fit counts as 1 January 1970 and gives 31; a
// fitting text with impossible values throws.
std::string letzterTagText(const DatumText& datum) {
    const Kalenderdatum letzter = zerlegeTagesnummer(letzterTagDesMonats(parseDatum(datum)));
    return std::to_string(letzter.tag);
}

bool istSchaltjahr(int32_t jahr) { return quba::util::isLeapYear(jahr); }

int32_t tageImMonat(int32_t monat, bool schaltjahr) { return quba::util::daysInMonth(monat, schaltjahr); }

int32_t aktuellesJahr() { return quba::util::currentClock().now().year; }

int32_t zweistelligesJahr(int32_t jj) { return zweistelligesJahr(jj, aktuellesJahr()); }

int32_t zweistelligesJahr(int32_t jj, int32_t aktJahr) {
    // Takes the century of aktJahr and steps back 100 years if the result lies in the future: for
    // 2019, 19 gives 2019 and 20 gives 1920.
    const int32_t jahr = jj + (aktJahr / 100) * 100;
    return jahr > aktJahr ? jahr - 100 : jahr;
}

namespace {

// Decimal value of text[pos, pos + laenge); -1 when the position is absent or the
// text too short, KEINE_ZAHL when the slice is not a decimal number.
constexpr int32_t KEINE_ZAHL = -2;

int32_t zahlAn(const std::string& text, std::string::size_type pos, std::string::size_type laenge) {
    // npos is tested first, since npos + 2 wraps round to 1 and could pass the length test.
    if (pos == std::string::npos || pos + laenge > text.size()) {
        return -1;
    }
    int32_t wert = 0;
    for (std::string::size_type i = pos; i < pos + laenge; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return KEINE_ZAHL;
        }
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

}  // namespace

bool isGueltigesDatum(const std::string& text, const std::string& format) {
    return isGueltigesDatum(text, format, aktuellesJahr());
}

bool isGueltigesDatum(const std::string& text, const std::string& format, int32_t aktJahr) {
    // Equal length lets positions found in the format serve as positions in the text.
    if (text.size() != format.size()) {
        return false;
    }
    const auto pd = format.find("dd");
    const auto pm = format.find("MM");
    const auto py = format.find("yyyy");
    // yy also occurs inside yyyy, so it is looked for only when yyyy is absent.
    const auto pyy = py == std::string::npos ? format.find("yy") : std::string::npos;
    if (pd == std::string::npos && pm == std::string::npos && py == std::string::npos && pyy == std::string::npos) {
        return false;
    }
    const int32_t tag = zahlAn(text, pd, 2);
    const int32_t monat = zahlAn(text, pm, 2);
    int32_t jahr = zahlAn(text, py, 4);
    const int32_t jj = zahlAn(text, pyy, 2);
    if (tag == KEINE_ZAHL || monat == KEINE_ZAHL || jahr == KEINE_ZAHL || jj == KEINE_ZAHL) {
        return false;
    }
    if (pyy != std::string::npos) {
        if (jj == -1) {
            return false;
        }
        jahr = zweistelligesJahr(jj, aktJahr);
    }
    if (pm != std::string::npos && (monat < 1 || monat > 12)) {
        return false;
    }
    // Without a day the month check above is all that remains; no range is applied to the year.
    if (pd == std::string::npos) {
        return true;
    }
    // A day needs a month to be judged here, unlike in sindWerteGueltig, which then allows up to
    // 31.
    if (pm == std::string::npos) {
        return false;
    }
    // Without a year February counts 28 days.
    const bool schaltjahr = jahr != -1 && istSchaltjahr(jahr);
    const int32_t maximum = tageImMonat(monat, schaltjahr);
    return tag >= 1 && tag <= maximum;
}

}  // namespace tarvelrules_33_0
