/*
 * Accepts eight digits, the first not 0, whose last is a modulo 11 check digit.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool SlowenienValidator::isValid(const std::string& n) const {
    const std::vector<int32_t> d = ziffernMitLaenge(n, 8);
    if (d.empty() || d[0] == 0) {
        return false;
    }
    const int64_t r = gewichteteSumme(d, {8, 7, 6, 5, 4, 3, 2}) % 11;
    // Remainder 0 would give 11 and is refused, while remainder 1 gives 0.
    if (r == 0) {
        return false;
    }
    return d[7] == (r == 1 ? 0 : 11 - r);
}

}  // namespace tarvelrules_33_0
