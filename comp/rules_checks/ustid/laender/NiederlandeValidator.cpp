/*
 * Accepts nine digits closed by a modulo 11 check digit, the letter B in tenth place and a
 * two-digit suffix other than 00.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool NiederlandeValidator::isValid(const std::string& n) const {
    if (n.size() != 12 || n[9] != 'B') {
        return false;
    }
    const std::optional<int64_t> zusatz = zahl(teil(n, 11, 12));
    if (!zusatz || *zusatz == 0) {
        return false;
    }
    const std::vector<int32_t> d = zerlegeInZiffern(teil(n, 1, 9));
    if (d.empty()) {
        return false;
    }
    const int64_t r = gewichteteSumme(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    // Remainder 10 fits no digit, so such numbers fail.
    return r != 10 && r == d[8];
}

}  // namespace tarvelrules_33_0
