/*
 * Tests whole values against patterns, either through the matcher or, for simple number forms, by
 * a direct scan. A runtime error from the matcher counts as no match. getCachedPattern is called
 * outside the try blocks, so whatever it throws reaches the caller.
 */
#include "pruefung/MusterPruefung.h"

#include "rules_base/Matcher.h"
#include "rules_base/PatternCache.h"

#include <stdexcept>

namespace tarvelrules_33_0 {

bool passtGanz(const Pattern& muster, const std::string& wert) {
    try {
        Matcher matcher(muster, wert);
        return matcher.matches();
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool passtGanz(const std::string& muster, const std::string& wert, bool utf) {
    return passtGanz(getCachedPattern(muster, utf), wert);
}

namespace {

// The number of digits '0' to '9' in w from position i on.
std::size_t ziffernAb(const std::string& w, std::size_t i) {
    std::size_t n = 0;
    while (i + n < w.size() && w[i + n] >= '0' && w[i + n] <= '9') ++n;
    return n;
}

}  // namespace

// For "-12,50" with t ',' and 0 to 2 digits, the sign moves i to 1, two digits move it to 3 where
// the separator stands, and two more digits end exactly at size 6. The closing size comparison is
// what refuses trailing characters.
bool passtZahlform(const std::string& wert, bool plus, char t, bool pflicht, std::size_t min, std::size_t max) {
    std::size_t i = 0;
    if (plus) {
        if (wert.empty() || wert[0] != '+') return false;
        i = 1;
    } else if (!wert.empty() && wert[0] == '-') {
        i = 1;
    }
    const std::size_t vor = ziffernAb(wert, i);
    if (vor == 0) return false;
    i += vor;
    // The value ends after its integer part, which is enough only when the part from t on is
    // optional.
    if (i == wert.size()) return !pflicht;
    if (wert[i] != t) return false;
    const std::size_t nach = ziffernAb(wert, i + 1);
    return nach >= min && nach <= max && i + 1 + nach == wert.size();
}

std::optional<std::string> gruppeBeiTreffer(const std::string& muster, const std::string& wert, bool utf, int n) {
    const Pattern& pattern = getCachedPattern(muster, utf);
    try {
        Matcher matcher(pattern, wert);
        if (!matcher.matches()) {
            return std::nullopt;
        }
        return matcher.group(n);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace tarvelrules_33_0
