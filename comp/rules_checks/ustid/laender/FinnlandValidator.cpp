/*
 * Accepts eight digits whose last is the modulo 11 check digit of the first seven.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool FinnlandValidator::isValid(const std::string& n) const {
    const std::vector<int32_t> d = ziffernMitLaenge(n, 8);
    if (d.empty()) {
        return false;
    }
    const int64_t r = gewichteteSumme(d, {7, 9, 10, 5, 8, 4, 2}) % 11;
    // Remainder 1 would need the check digit 10, which one digit cannot hold.
    if (r == 1) {
        return false;
    }
    return (r == 0 ? 0 : 11 - r) == d[7];
}

}  // namespace tarvelrules_33_0
