/*
 * Accepts nine digits whose last matches a modulo 11 sum weighted by falling powers of two.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool GriechenlandValidator::isValid(const std::string& n) const {
    const std::vector<int32_t> d = ziffernMitLaenge(n, 9);
    if (d.empty()) {
        return false;
    }
    // A remainder of 10 becomes 0.
    return gewichteteSumme(d, {256, 128, 64, 32, 16, 8, 4, 2}) % 11 % 10 == d[8];
}

}  // namespace tarvelrules_33_0
