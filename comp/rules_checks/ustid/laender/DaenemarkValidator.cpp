/*
 * Eight digits with a non-zero first one pass when their weighted sum is divisible by 11.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool DaenemarkValidator::isValid(const std::string& n) const {
    const std::vector<int32_t> d = ziffernMitLaenge(n, 8);
    if (d.empty() || d[0] == 0) {
        return false;
    }
    // The last digit has weight 1: 10000009 gives 2 + 9 = 11 and passes.
    return gewichteteSumme(d, {2, 7, 6, 5, 4, 3, 2, 1}) % 11 == 0;
}

}  // namespace tarvelrules_33_0
