/*
 * Accepts nine digits with a modulo 11 check digit in last place.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool PortugalValidator::isValid(const std::string& n) const {
    const std::vector<int32_t> d = ziffernMitLaenge(n, 9);
    if (d.empty()) {
        return false;
    }
    const int64_t r = gewichteteSumme(d, {9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    // Remainders 0 and 1 would give 11 and 10, so both map to 0.
    return (r <= 1 ? 0 : 11 - r) == d[8];
}

}  // namespace tarvelrules_33_0
