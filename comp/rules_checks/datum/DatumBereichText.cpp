/*
 * Splits a date range text into its two halves and decides which year completes each of them. The
 * base year applies to both unless the end falls before the start within one year; then the mode
 * can move one half by a year. zerlegeDatumBereich joins these steps and returns both halves after
 * completing them with their years.
 */
#include "rules_checks/DatumBereichText.h"

#include "rules_checks/DatumParser.h"

#include <exception>

namespace tarvelrules_33_0 {

std::pair<std::string, std::string> zerlegeBereichstext(const std::string& text, const std::string& trenner) {
    // Without a separator the text is cut in the middle, 16 digits into 8 and 8; an odd length
    // gives the second half one more.
    if (trenner.empty()) {
        const std::string::size_type mitte = text.size() / 2;
        return {text.substr(0, mitte), text.substr(mitte)};
    }
    const std::string::size_type pos = text.find(trenner);
    // A single date stands for both ends of the range.
    if (pos == std::string::npos) {
        return {text, text};
    }
    return {text.substr(0, pos), text.substr(pos + 1)};
}

bool bereichUeberJahreswechsel(const std::string& erster, const std::string& zweiter, const std::string& format,
                               bool standard, int32_t modus) {
    if (modus == BEREICH_OHNE_JAHRESWECHSEL) {
        return false;
    }
    // 2000 is a leap year, so 29 February is accepted in either half.
    constexpr int32_t SCHALTJAHR = 2000;
    try {
        DatumText anfang(erster, format);
        DatumText ende(zweiter, format);
        ergaenzeDatumstext(anfang, format, standard, SCHALTJAHR);
        ergaenzeDatumstext(ende, format, standard, SCHALTJAHR);
        return parseDatumGeprueft(ende) < parseDatumGeprueft(anfang);
    } catch (const std::exception&) {
        // A half that cannot be parsed counts as no turn of the year, so both halves keep the base
        // year.
        return false;
    }
}

std::pair<int32_t, int32_t> bestimmeBereichsjahre(const std::string& format,
                                                  const std::pair<std::string, std::string>& haelften, int32_t modus,
                                                  int32_t jahr, bool standard) {
    // With jahr 2016 and a range from 01.10 to 31.03, BEREICH_ANFANG_IM_VORJAHR gives 2015 and
    // 2016, BEREICH_ENDE_IM_FOLGEJAHR gives 2016 and 2017.
    std::pair<int32_t, int32_t> jahre{jahr, jahr};
    if (bereichUeberJahreswechsel(haelften.first, haelften.second, format, standard, modus)) {
        if (modus == BEREICH_ANFANG_IM_VORJAHR) {
            --jahre.first;
        } else if (modus == BEREICH_ENDE_IM_FOLGEJAHR) {
            ++jahre.second;
        }
    }
    return jahre;
}

std::pair<DatumText, DatumText> zerlegeDatumBereich(const std::string& text, const std::string& trenner,
                                                    const std::string& format, bool standard, int32_t jahr,
                                                    int32_t modus) {
    const std::pair<std::string, std::string> haelften = zerlegeBereichstext(text, trenner);
    const std::pair<int32_t, int32_t> jahre = bestimmeBereichsjahre(format, haelften, modus, jahr, standard);
    std::pair<DatumText, DatumText> bereich{DatumText(haelften.first, format), DatumText(haelften.second, format)};
    ergaenzeDatumstext(bereich.first, format, standard, jahre.first);
    ergaenzeDatumstext(bereich.second, format, standard, jahre.second);
    return bereich;
}

}  // namespace tarvelrules_33_0
