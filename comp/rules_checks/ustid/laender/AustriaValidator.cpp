/*
 * Checks a leading U and eight digits, the last of which must match a modulus-10 sum over the
 * other seven.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool AustriaValidator::isValid(const std::string& n) const {
    if (n.size() != 9 || n[0] != 'U') {
        return false;
    }
    const std::vector<int32_t> a = zerlegeInZiffern(teil(n, 2, 9));
    if (a.empty()) {
        return false;
    }
    const int64_t s = a[0] + luhnZiffer(a[1]) + a[2] + luhnZiffer(a[3]) + a[4] + luhnZiffer(a[5]) + a[6];
    // The outer % 10 turns 10 into 0: s = 36 needs check digit 0, s = 31 needs 5.
    return (10 - (s + 4) % 10) % 10 == a[7];
}

}  // namespace tarvelrules_33_0
