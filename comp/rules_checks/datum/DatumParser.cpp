/*
 * Turns date texts into day numbers and back, guided by a format such as dd.MM.yyyy. The format is
 * rewritten into a regular expression, the matched digit groups become numbers, and zerlegeDatum
 * pairs them with the format's part letters. The strict parse rejects texts that do not fit and
 * values out of range, while the lenient one falls back to 1 January 1970 for a text that does not
 * fit. The forms that take a year complete the text first and report failure as
 * UNGUELTIGE_TAGESNUMMER instead of throwing.
 */
#include "rules_checks/DatumParser.h"

#include "datum/DatumsFormat.h"
#include "rules_base/Matcher.h"
#include "rules_base/Pattern.h"
#include "rules_base/PatternCache.h"
#include "rules_base/RtStringUtil.h"

#include <exception>
#include <stdexcept>

namespace tarvelrules_33_0 {

namespace {

bool nurZiffern(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Day 1, month 1, year 1970 for the parts a format lacks.
constexpr Kalenderdatum VORGABE{1970, 1, 1};

}  // namespace

// Works on its own copy of the defaults; a part that is absent from teile keeps its default value.
Kalenderdatum werteMitVorgabe(const std::vector<DatumsTeil>& teile, Kalenderdatum vorgabe) {
    for (const DatumsTeil& teil : teile) {
        switch (teil.buchstabe) {
            case 'd':
                vorgabe.tag = teil.wert;
                break;
            case 'M':
                vorgabe.monat = teil.wert;
                break;
            case 'y':
                vorgabe.jahr = teil.wert;
                break;
            default:
                break;
        }
    }
    return vorgabe;
}

std::string datumsMusterText(const std::string& format) {
    std::string muster = format;
    const std::string s = getTrenner(format);
    if (!s.empty()) {
        // The separator goes first because the later replacements insert '-' inside [0-1], which a
        // separator of '-' would then match.
        muster = replaceAll(muster, s, "(.)");
    }
    // The two-letter form must precede the one-letter form, or MM would turn into two month
    // groups.
    muster = replaceAll(muster, "MM", "([0-1][0-9])");
    muster = replaceAll(muster, "M", "([0-1]?[0-9])");
    muster = replaceAll(muster, "dd", "([0-3][0-9])");
    muster = replaceAll(muster, "d", "([0-3]?[0-9])");
    return replaceAll(muster, "yyyy", "([0-9]{4})");
}

const Pattern& datumsMuster(const std::string& format) { return getCachedPattern(datumsMusterText(format), false); }

std::vector<uint16_t> leseZahlen(const std::string& text, const std::string& format) {
    std::vector<uint16_t> zahlen;
    try {
        const std::string s = getTrenner(format);
        Matcher matcher(datumsMuster(format), text);
        if (!matcher.matches()) {
            return {};
        }
        for (int gruppe = 1; gruppe < matcher.groupCount(); ++gruppe) {
            const std::string teil = matcher.group(gruppe);
            if (!s.empty() && teil == s) {
                continue;
            }
            // The pattern lets any character stand for the separator. For 31-12-2016 with
            // dd.MM.yyyy the group "-" lands here, and the exception ends in the empty result
            // below.
            if (!nurZiffern(teil)) {
                throw std::runtime_error("Unbekanntes Zeichen im Datums-string entdeckt");
            }
            const unsigned long wert = std::stoul(teil);
            if (wert > 0xFFFF) {
                return {};
            }
            zahlen.push_back(static_cast<uint16_t>(wert));
        }
    } catch (const std::exception&) {
        return {};
    }
    return zahlen;
}

std::vector<DatumsTeil> zerlegeDatum(const std::string& text, const std::string& format) {
    const std::vector<char> buchstaben = zerlegeFormat(format);
    const std::vector<uint16_t> zahlen = leseZahlen(text, format);
    // A digit in a separator's place is read as a number: 3151252016 with dd.MM.yyyy gives five
    // numbers for three letters and is refused here.
    if (buchstaben.empty() || zahlen.empty() || zahlen.size() != buchstaben.size()) {
        return {};
    }
    std::vector<DatumsTeil> teile;
    for (std::size_t i = 0; i < buchstaben.size(); ++i) {
        teile.push_back(DatumsTeil{buchstaben[i], zahlen[i]});
    }
    return teile;
}

// Checks shape alone: 39.19.2016 fits dd.MM.yyyy.
bool passtZumFormat(const DatumText& datum) { return !zerlegeDatum(datum.text, datum.format).empty(); }

bool sindWerteGueltig(const std::vector<DatumsTeil>& teile) {
    // -1 marks a part the format lacks, which then passes unchecked. An empty list would therefore
    // count as valid, so parseDatumGeprueft tests for that first.
    const auto [jahr, monat, tag] = werteMitVorgabe(teile, Kalenderdatum{-1, -1, -1});
    if (monat != -1 && (monat < 1 || monat > 12)) {
        return false;
    }
    if (tag != -1) {
        // A day without a month is held to the longest month.
        const int32_t maximum = monat == -1 ? 31 : tageImMonat(monat, jahr != -1 && istSchaltjahr(jahr));
        if (tag < 1 || tag > maximum) {
            return false;
        }
    }
    return jahr == -1 || (jahr >= 1400 && jahr <= 9999);
}

Tagesnummer parseDatumGeprueft(const DatumText& datum) {
    const std::vector<DatumsTeil> teile = zerlegeDatum(datum.text, datum.format);
    if (teile.empty()) {
        throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    }
    if (!sindWerteGueltig(teile)) {
        throw std::runtime_error("ParserFehler - Die einzelnen Werte fuer Tag, Monat und Jahr sind ungueltig.");
    }
    const Kalenderdatum werte = werteMitVorgabe(teile, VORGABE);
    return tagesnummerGeprueft(werte.tag, werte.monat, werte.jahr);
}

Tagesnummer parseDatum(const DatumText& datum) {
    // An empty list leaves all of VORGABE in place, yet a text that fits but names no real day
    // still throws.
    const Kalenderdatum werte = werteMitVorgabe(zerlegeDatum(datum.text, datum.format), VORGABE);
    return tagesnummerGeprueft(werte.tag, werte.monat, werte.jahr);
}

// Day and month come out with two digits even for d and M: 5 March 2016 in d.M.yyyy gives
// 05.03.2016.
std::string formatiereDatum(Tagesnummer tagesnummer, const std::string& format) {
    const Kalenderdatum datum = zerlegeTagesnummer(tagesnummer);
    const std::string s = getTrenner(format);
    auto zweistellig = [](int32_t wert) {
        std::string ziffern = wert < 10 ? "0" : "";
        ziffern += std::to_string(wert);
        return ziffern;
    };
    std::string text;
    bool erster = true;
    for (char buchstabe : zerlegeFormat(format)) {
        if (!erster) {
            text += s;
        }
        erster = false;
        if (buchstabe == 'd') {
            text += zweistellig(datum.tag);
        } else if (buchstabe == 'M') {
            text += zweistellig(datum.monat);
        } else {
            text += std::to_string(datum.jahr);
        }
    }
    // The loop adds separators between parts only, so the closing one of dd.MM. is added here.
    if (!s.empty() && format.back() == s[0]) {
        text += s;
    }
    return text;
}

Tagesnummer parseDatumMitVZ(DatumText datum, int32_t jahr) {
    try {
        datum.ergaenzeJahr(jahr);
        return parseDatumGeprueft(datum);
    } catch (const std::exception&) {
        return UNGUELTIGE_TAGESNUMMER;
    }
}

Tagesnummer parseDatumMitVorgabe(DatumText datum, const DatumBereichTeil& teil, int32_t jahr) {
    try {
        // The year goes in before the day, since the last day of February depends on it: 02 with
        // MM and ENDE gives 29 for 2016 but would give 28 with the default 1970.
        datum.ergaenzeJahr(jahr);
        datum.ergaenzeMonatUndTag(teil);
        return parseDatumGeprueft(datum);
    } catch (const std::exception&) {
        return UNGUELTIGE_TAGESNUMMER;
    }
}

void ergaenzeDatumstext(DatumText& datum, const std::string& format, bool standard, int32_t jahr) {
    if (standard) {
        // Separators must agree first. Otherwise 24.12. with dd.MM would gain a second dot and end
        // as 24.12..2016.
        datum.gleicheTrennerAn();
    }
    if (ohneJahr(format)) {
        datum.ergaenzeJahr(jahr);
    }
}

}  // namespace tarvelrules_33_0
