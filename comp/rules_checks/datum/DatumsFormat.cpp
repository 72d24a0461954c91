/*
 * Analyses and rewrites date format texts by plain searching and replacing. zerlegeFormat gives
 * the part letters in order of position and getTrenner the separator, which together let callers
 * take a date text apart.
 */
#include "datum/DatumsFormat.h"

#include "rules_base/RtStringUtil.h"

#include <algorithm>
#include <utility>

namespace tarvelrules_33_0 {

namespace {

bool istTeilbuchstabe(char c) { return c == 'd' || c == 'M' || c == 'y'; }

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// "d" becomes "dd" in text unless "dd" already occurs (likewise for "M").
std::string verlaengere(const std::string& text, char buchstabe) {
    const std::string kurz(1, buchstabe);
    const std::string lang(2, buchstabe);
    // Replacing d while dd is present would give dddd.
    return enthaelt(text, lang) ? text : replaceAll(text, kurz, lang);
}

}  // namespace

std::string getTrenner(const std::string& format) {
    for (char c : format) {
        if (!istTeilbuchstabe(c)) {
            return std::string(1, c);
        }
    }
    return std::string();
}

bool ohneJahr(const std::string& format) {
    return enthaelt(format, "d") && enthaelt(format, "M") && !enthaelt(format, "y");
}

std::string kurzesFormat(const std::string& format) { return replaceAll(replaceAll(format, "dd", "d"), "MM", "M"); }

std::string langesFormat(const std::string& format) { return verlaengere(verlaengere(format, 'd'), 'M'); }

std::string monatsformat(bool kurz) { return kurz ? "M" : "MM"; }

std::string tagesformat(bool kurz) { return kurz ? "d" : "dd"; }

std::vector<char> zerlegeFormat(const std::string& format) {
    if (format == "yyyy") {
        return {'y'};
    }
    // The long form is tried first. The year has no short form, and the test for an empty kurz is
    // needed because find("") returns 0, which would report a year in a format that has none.
    auto position = [&format](const std::string& lang, const std::string& kurz) {
        const std::string::size_type pos = format.find(lang);
        return (pos != std::string::npos || kurz.empty()) ? pos : format.find(kurz);
    };
    std::vector<std::pair<std::string::size_type, char>> gefunden;
    const std::pair<std::string::size_type, char> kandidaten[] = {
        {position("dd", "d"), 'd'}, {position("MM", "M"), 'M'}, {position("yyyy", ""), 'y'}};
    for (const auto& kandidat : kandidaten) {
        if (kandidat.first != std::string::npos) {
            gefunden.push_back(kandidat);
        }
    }
    // Pairs sort by position first, so yyyy-MM-dd with positions 0, 5 and 8 gives y, M, d although
    // the candidates start with d.
    std::sort(gefunden.begin(), gefunden.end());
    std::vector<char> buchstaben;
    for (const auto& eintrag : gefunden) {
        buchstaben.push_back(eintrag.second);
    }
    return buchstaben;
}

}  // namespace tarvelrules_33_0
