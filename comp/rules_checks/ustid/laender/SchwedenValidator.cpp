/*
 * Accepts twelve digits: ten closed by a Luhn check digit, then the suffix 01.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool SchwedenValidator::isValid(const std::string& n) const {
    if (n.size() != 12) {
        return false;
    }
    const std::vector<int32_t> d = zerlegeInZiffern(teil(n, 1, 10));
    if (d.empty()) {
        return false;
    }
    int64_t s = 0;
    for (std::size_t i = 0; i < 9; ++i) {
        // Places 1, 3, 5, 7 and 9 go through luhnZiffer; the four between them count unchanged.
        s += i % 2 == 0 ? luhnZiffer(d[i]) : d[i];
    }
    if ((10 - s % 10) % 10 != d[9]) {
        return false;
    }
    const std::optional<int64_t> zusatz = zahl(teil(n, 11, 12));
    return zusatz && *zusatz == 1;
}

}  // namespace tarvelrules_33_0
