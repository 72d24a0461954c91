/*
 * Handles dates whose day, month or year may be unknown, marked in the text by a filler.
 * getTeiltext and setzeTeil read and write a single part, by token when the format has a separator
 * and by position when it has none. On top of them, unknown parts can be replaced and later put
 * back, or completed to the start or end of a period. pruefeTeilbekanntesDatum checks which parts
 * may be unknown, and vergleichsZeitpunkt turns a partly known date into a number for comparison.
 */
#include "rules_checks/TeilbekanntesDatum.h"

#include "datum/DatumsFormat.h"
#include "rules_base/DatumBereichTeil.h"
#include "rules_base/RtStringUtil.h"
#include "rules_checks/DatumParser.h"
#include "rules_checks/Tagesnummer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tarvelrules_33_0 {

namespace {

std::vector<std::string> zerlege(const std::string& text, char trenner) {
    std::vector<std::string> teile;
    split(text, trenner, teile);
    return teile;
}

}  // namespace

std::size_t teilIndex(const std::string& format, char trenner, const DatumsPlatzhalter& teil) {
    const std::vector<std::string> token = zerlege(format, trenner);
    for (std::size_t i = 0; i < token.size(); ++i) {
        if (teil.kommtVorIn(token[i])) {
            return i;
        }
    }
    throw std::runtime_error("Illegales TeilbekanntesDatum " + format + ", " + trenner);
}

std::string getTeiltext(const DatumText& datum, const DatumsPlatzhalter& teil) {
    const std::string::size_type erste = datum.format.find(teil.buchstabe);
    if (erste == std::string::npos) {
        return std::string();
    }
    const std::string s = getTrenner(datum.format);
    // Without a separator the letter positions in the format are the offsets in the text: for the
    // month in ddMMyyyy, 24122016 gives 12.
    if (s.empty()) {
        const std::string::size_type letzte = datum.format.rfind(teil.buchstabe);
        if (erste >= datum.text.size()) {
            return std::string();
        }
        return datum.text.substr(erste, letzte - erste + 1);
    }
    // Tokens are matched by index, which also suits one-digit parts: in 5.3.2016 with d.M.yyyy the
    // month is token 1, "3".
    const std::vector<std::string> token = zerlege(datum.text, s[0]);
    const std::size_t index = teilIndex(datum.format, s[0], teil);
    return index < token.size() ? token[index] : std::string();
}

bool istUnbekannt(const DatumText& datum, const DatumsPlatzhalter& teil) {
    return getTeiltext(datum, teil) == teil.fueller;
}

bool istJahrUnbekannt(const DatumText& datum) { return istUnbekannt(datum, DatumsPlatzhalter::JAHR); }

bool setzeTeil(DatumText& datum, const DatumsPlatzhalter& teil, const std::string& wert) {
    const std::string vorher = datum.text;
    const std::string s = getTrenner(datum.format);
    if (s.empty()) {
        const std::string::size_type erste = datum.format.find(teil.buchstabe);
        if (erste == std::string::npos || erste >= datum.text.size()) {
            return false;
        }
        // Overwrites as many characters as wert has, but not past the end: 01 over the day of
        // 00122016 with ddMMyyyy gives 01122016.
        datum.text.replace(erste, std::min(wert.size(), datum.text.size() - erste), wert);
    } else {
        std::vector<std::string> token = zerlege(datum.text, s[0]);
        const std::size_t index = teilIndex(datum.format, s[0], teil);
        if (index >= token.size()) {
            return false;
        }
        token[index] = wert;
        datum.text = join(token, s[0]);
    }
    return datum.text != vorher;
}

bool ersetzeWennUnbekannt(DatumText& datum, const DatumsPlatzhalter& teil, const std::string& wert) {
    if (!teil.kommtVorIn(datum.format) || !istUnbekannt(datum, teil)) {
        return false;
    }
    return setzeTeil(datum, teil, wert);
}

void setzeUnbekannteTeile(DatumText& datum, Datumsreihenfolge& ersetzt) {
    // 2000 is a leap year, so 29 February with an unknown year becomes a day that exists.
    const std::pair<const DatumsPlatzhalter*, const char*> ersatz[] = {
        {&DatumsPlatzhalter::TAG, "01"}, {&DatumsPlatzhalter::MONAT, "01"}, {&DatumsPlatzhalter::JAHR, "2000"}};
    for (const auto& [teil, wert] : ersatz) {
        if (ersetzeWennUnbekannt(datum, *teil, wert)) {
            ersetzt.push_back(*teil);
        }
    }
}

// Touches the noted parts alone, so a 01 that was really given stays.
void stelleUnbekannteTeileWiederHer(DatumText& datum, const Datumsreihenfolge& ersetzt) {
    for (const DatumsPlatzhalter& teil : ersetzt) {
        setzeTeil(datum, teil, std::string(teil.fueller));
    }
}

void vervollstaendigeTeilbekanntesDatum(DatumText& datum, const DatumBereichTeil& teil) {
    ersetzeWennUnbekannt(datum, DatumsPlatzhalter::MONAT, teil.getMonatText());
    // The month is filled by now, and 01 makes the date parseable so that letzterTagText can find
    // the month's end. A day that was known is kept. The year must be known for ENDE, as 0000
    // makes letzterTagText throw.
    if (ersetzeWennUnbekannt(datum, DatumsPlatzhalter::TAG, "01") && teil == DatumBereichTeil::ENDE) {
        setzeTeil(datum, DatumsPlatzhalter::TAG, letzterTagText(datum));
    }
}

// Returns 0 when no rule for art objects, else the code of the first rule that applies, so the
// order of the tests matters. A part the format lacks is empty and counts as known.
int32_t pruefeTeilbekanntesDatum(const DatumText& datum, int32_t art) {
    const std::string jahr = getTeiltext(datum, DatumsPlatzhalter::JAHR);
    const std::string monat = getTeiltext(datum, DatumsPlatzhalter::MONAT);
    const std::string tag = getTeiltext(datum, DatumsPlatzhalter::TAG);
    const bool y = jahr == "0000";
    const bool m00 = monat == "00";
    const bool m0 = monat == "0";
    const bool d00 = tag == "00";
    const bool d0 = tag == "0";
    switch (art) {
        case Bekannt:
            return 0;
        case TagOptional:
            if (d0) return 60;
            if (m0) return 54;
            if (m00) return 53;
            if (y) return 55;
            return 0;
        case MonatOptional:
            if (d0) return m00 ? 61 : 60;
            if (m0) return d00 ? 59 : 57;
            // A known day in an unknown month is refused: 15.00.2016 gives 56, while 00.00.2016
            // gives 0.
            if (m00 && !d00) return 56;
            if (y) return 55;
            return 0;
        case JahrOptional:
            // An unknown year allows neither a known month nor a known day: 00.05.0000 gives 58,
            // while 00.00.0000 gives 0.
            if (y && !m00 && !m0) return 58;
            if (y && !d00 && !d0) return 58;
            if (d0) return (m00 || m0) ? 61 : 60;
            if (m0) return !d00 ? 57 : (y ? 62 : 59);
            if (m00 && !d00) return 56;
            return 0;
        default:
            throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + std::to_string(art));
    }
}

int64_t vergleichsZeitpunkt(const DatumText& datum) {
    auto [jahr, monat, tag] = werteMitVorgabe(zerlegeDatum(datum.text, datum.format), Kalenderdatum{1970, 1, 1});
    int32_t bekannt = 4;
    if (!DatumsPlatzhalter::JAHR.kommtVorIn(datum.format) || istUnbekannt(datum, DatumsPlatzhalter::JAHR)) {
        jahr = 4000;
        --bekannt;
    }
    if (!DatumsPlatzhalter::MONAT.kommtVorIn(datum.format) || istUnbekannt(datum, DatumsPlatzhalter::MONAT)) {
        monat = 12;
        --bekannt;
    }
    if (!DatumsPlatzhalter::TAG.kommtVorIn(datum.format) || istUnbekannt(datum, DatumsPlatzhalter::TAG)) {
        // Comes last because the month length needs the year and month set above; the substituted
        // year 4000 is a leap year.
        tag = tageImMonat(monat, istSchaltjahr(jahr));
        --bekannt;
    }
    constexpr int64_t MIKRO_PRO_TAG = 86400LL * 1000 * 1000;
    const int64_t beginn = static_cast<int64_t>(tagesnummerGeprueft(tag, monat, jahr)) * MIKRO_PRO_TAG;
    if (bekannt == 4) {
        return beginn;
    }
    // Partly known dates fall at the end of their last possible day, less one millisecond per
    // point of bekannt. 05.2016 lies 3 ms before the end of 31 May and 2016 lies 2 ms before the
    // end of 31 December, so on the same day the less known date sorts later.
    return beginn + MIKRO_PRO_TAG - static_cast<int64_t>(bekannt) * 1000;
}

}  // namespace tarvelrules_33_0
