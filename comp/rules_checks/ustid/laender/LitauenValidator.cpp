/*
 * Accepts numbers of 9 or 12 digits with a fixed 1 just before the check digit, which may match
 * either of two weighted modulo 11 sums.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool LitauenValidator::isValid(const std::string& n) const {
    const std::vector<int32_t> d = zerlegeInZiffern(n);
    if (n.size() == 9) {
        if (d.empty() || d[7] != 1) {
            return false;
        }
        const int64_t s1 = gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8});
        const int64_t s2 = gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 1});
        // A first remainder of 10 equals no digit, which leaves the second sum, whose 10 becomes
        // 0.
        return s1 % 11 == d[8] || s2 % 11 % 10 == d[8];
    }
    if (n.size() == 12) {
        if (d.empty() || d[10] != 1) {
            return false;
        }
        const int64_t s1 = gewichteteSumme(d, {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2});
        const int64_t s2 = gewichteteSumme(d, {3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4});
        return s1 % 11 == d[11] || s2 % 11 % 10 == d[11];
    }
    return false;
}

}  // namespace tarvelrules_33_0
