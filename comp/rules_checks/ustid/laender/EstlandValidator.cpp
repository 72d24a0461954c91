/*
 * Accepts nine digits beginning with 10 and closed by a weighted modulo 10 check digit.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool EstlandValidator::isValid(const std::string& n) const {
    const std::vector<int32_t> d = ziffernMitLaenge(n, 9);
    if (d.empty() || d[0] != 1 || d[1] != 0) {
        return false;
    }
    const int64_t s = gewichteteSumme(d, {3, 7, 1, 3, 7, 1, 3, 7});
    // The outer modulo turns 10 into 0 when s ends in 0.
    return (10 - s % 10) % 10 == d[8];
}

}  // namespace tarvelrules_33_0
