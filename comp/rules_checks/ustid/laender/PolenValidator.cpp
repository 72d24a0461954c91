/*
 * Accepts ten digits whose last equals the weighted sum of the first nine modulo 11; a remainder
 * of 10 is refused.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool PolenValidator::isValid(const std::string& n) const {
    const std::vector<int32_t> d = ziffernMitLaenge(n, 10);
    if (d.empty()) {
        return false;
    }
    const int64_t r = gewichteteSumme(d, {6, 5, 7, 2, 3, 4, 5, 6, 7}) % 11;
    return r != 10 && r == d[9];
}

}  // namespace tarvelrules_33_0
