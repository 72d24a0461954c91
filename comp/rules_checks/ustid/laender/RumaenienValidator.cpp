/*
 * Accepts five to ten digits, the last a weighted modulo 11 check digit.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool RumaenienValidator::isValid(const std::string& n) const {
    if (n.size() < 5 || n.size() > 10) {
        return false;
    }
    // Zeros on the left align shorter numbers with the weights: 12345 becomes 0000012345.
    const std::vector<int32_t> d = zerlegeInZiffern(std::string(10 - n.size(), '0') + n);
    if (d.empty()) {
        return false;
    }
    int64_t c = 10 * gewichteteSumme(d, {7, 5, 3, 2, 1, 7, 5, 3, 2}) % 11;
    if (c == 10) {
        c = 0;
    }
    return c == d[9];
}

}  // namespace tarvelrules_33_0
