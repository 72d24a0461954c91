/*
 * Looks up field descriptions in an application and adds up amounts written as text, using the
 * field's separator and decimal places.
 */
#include "rules_meta/RtMetaFeldUtil.h"

#include "rules_base/RationalNumber.h"
#include "rules_base/RtStringUtil.h"
#include "rules_meta/IMetaDatenartVZApp.h"
#include "rules_meta/IMetaFeld.h"

#include <boost/any.hpp>

#include <cstdint>

namespace tarvelrules_33_0 {

namespace {

// The separator is stored as a character; a text value contributes its first character.
char dezimalTrenner(const IMetaFeld& feld) {
    const boost::any& wert = feld.getWert("DezimalTrenner");
    if (const auto* text = boost::any_cast<std::string>(&wert)) {
        if (!text->empty()) {
            return text->front();
        }
    }
    // Reached for a value that is not text and for an empty text; unless it holds a char, this
    // throws bad_any_cast.
    return boost::any_cast<char>(wert);
}

int32_t nachkommastellen(const IMetaFeld& feld) {
    const boost::any& wert = feld.getWert("Nachkommastellen");
    return wert.empty() ? 0 : boost::any_cast<int32_t>(wert);
}

}  // namespace

const IMetaFeld* getMetaFeld(const std::string& feldName, const IMetaDatenartVZApp& app) {
    const boost::any wert = app.getWertParams("MetaFeld", {boost::any(feldName)});
    // The cast needs the exact pointer type, so const and non-const pointers are tried in turn.
    if (const auto* feld = boost::any_cast<const IMetaFeld*>(&wert)) {
        return *feld;
    }
    if (const auto* feld = boost::any_cast<IMetaFeld*>(&wert)) {
        return *feld;
    }
    return nullptr;
}

std::string sumAsText(const IMetaFeld& feld, const std::vector<std::string>& werte) {
    const char trenner = dezimalTrenner(feld);
    RationalNumber summe;
    for (const std::string& wert : werte) {
        if (!isNullOrEmpty(wert)) {
            summe += RationalNumber(replaceChar(wert, trenner, '.'));
        }
    }
    const int32_t stellen = nachkommastellen(feld);
    // Renders four decimals, then strips zeros down to the field's places: 3.75 with two places
    // becomes 3,75. A negative count becomes 0, as the cast to size_t would make it huge.
    const std::string text =
        stripTrailingZeros(summe.toString(4, 0), stellen < 0 ? 0 : static_cast<std::size_t>(stellen));
    return replaceChar(text, ',', trenner);
}

}  // namespace tarvelrules_33_0
