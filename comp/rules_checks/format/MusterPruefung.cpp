/*
 * Runs cached patterns against whole values and turns a std::runtime_error from the matcher into a
 * non-match.
 */
#include "MusterPruefung.h"

#include "Matcher.h"
#include "PatternCache.h"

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
    // The cache lookup happens before the other overload's try block, so an exception from
    // getCachedPattern reaches the caller instead of counting as no match.
    return passtGanz(getCachedPattern(muster, utf), wert);
}

std::optional<std::string> gruppeBeiTreffer(const std::string& muster, const std::string& wert, bool utf, int n) {
    const Pattern& pattern = getCachedPattern(muster, utf);
    try {
        Matcher matcher(pattern, wert);
        if (!matcher.matches()) {
            return std::nullopt;
        }
        // A std::runtime_error from reading the group also ends as nullopt.
        return matcher.group(n);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace tarvelrules_33_0
