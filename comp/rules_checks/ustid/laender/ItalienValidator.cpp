/*
 * Accepts eleven digits with a permitted office code in places 8 to 10 and a Luhn check digit at
 * the end.
 */
#include "ustid/UstIdNrValidatoren.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelrules_33_0 {

bool ItalienValidator::isValid(const std::string& n) const {
    if (n.size() != 11) {
        return false;
    }
    // The office code.
    const std::optional<int64_t> amt = zahl(teil(n, 8, 10));
    if (!amt || !((*amt >= 1 && *amt <= 100) || *amt == 120 || *amt == 121 || *amt == 888 || *amt == 999)) {
        return false;
    }
    const std::vector<int32_t> d = zerlegeInZiffern(n);
    // The office code covered places 8 to 10 only; a non-digit elsewhere is caught here.
    if (d.empty()) {
        return false;
    }
    int64_t s = 0;
    for (std::size_t i = 0; i < 10; i += 2) {
        s += d[i] + luhnZiffer(d[i + 1]);
    }
    return (10 - s % 10) % 10 == d[10];
}

}  // namespace tarvelrules_33_0
