/*
 * Derives a three-way order from one less-than test run in both directions: "Ab" and "aB" give 0,
 * "ab" and "ABC" give -1.
 */
#include "format/TextVergleich.h"

#include <algorithm>
#include <cctype>

namespace tarvelrules_33_0 {

int32_t vergleicheOhneGrossKlein(const std::string& a, const std::string& b) {
    const auto kleiner = [](char x, char y) {
        // Without the cast, a negative char would be undefined behaviour in std::tolower.
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), kleiner)) {
        return -1;
    }
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), kleiner)) {
        return 1;
    }
    return 0;
}

}  // namespace tarvelrules_33_0
