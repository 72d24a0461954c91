/*
 * Turns parts of an identification number into digits or numbers and computes with them. The
 * parsing functions answer unusable text with an empty vector or optional, which the caller has to
 * test before going on.
 */
#include "ustid/UstIdNrValidatorBase.h"

namespace tarvelrules_33_0 {

std::vector<int32_t> UstIdNrValidatorBase::zerlegeInZiffern(std::string_view text) {
    std::vector<int32_t> ziffern;
    ziffern.reserve(text.size());
    for (char c : text) {
        if (c < '0' || c > '9') {
            return {};
        }
        ziffern.push_back(c - '0');
    }
    return ziffern;
}

std::vector<int32_t> UstIdNrValidatorBase::ziffernMitLaenge(std::string_view text, std::size_t laenge) {
    return text.size() == laenge ? zerlegeInZiffern(text) : std::vector<int32_t>();
}

// The term d / 5 is the tens digit of 2 * d, as d is at most 9: for 7, 14 gives 4 + 1 = 5.
int32_t UstIdNrValidatorBase::luhnZiffer(int32_t d) { return (2 * d) % 10 + d / 5; }

// With von 3 and bis 5, "12345678" gives substr(2, 3), that is "345". The result is a view, so the
// text behind it must live as long as it is used.
std::string_view UstIdNrValidatorBase::teil(std::string_view text, std::size_t von, std::size_t bis) {
    return text.substr(von - 1, bis - von + 1);
}

std::optional<int64_t> UstIdNrValidatorBase::zahl(std::string_view text) {
    // Eighteen digits stay below 10^18 and fit into int64_t, while nineteen nines would overflow
    // it.
    if (text.empty() || text.size() > 18) {
        return std::nullopt;
    }
    int64_t wert = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

int64_t UstIdNrValidatorBase::gewichteteSumme(const std::vector<int32_t>& ziffern,
                                              std::initializer_list<int32_t> gewichte) {
    int64_t summe = 0;
    std::size_t i = 0;
    for (int32_t gewicht : gewichte) {
        // at() throws std::out_of_range when there are fewer digits than weights, as with the
        // empty vector of a failed split. Surplus digits are left out of the sum.
        summe += static_cast<int64_t>(gewicht) * ziffern.at(i++);
    }
    return summe;
}

std::optional<std::string> UstIdNrValidatorBase::zweistellig(int64_t zahl) {
    if (zahl < 0 || zahl > 99) {
        return std::nullopt;
    }
    return std::string{static_cast<char>('0' + zahl / 10), static_cast<char>('0' + zahl % 10)};
}

}  // namespace tarvelrules_33_0
